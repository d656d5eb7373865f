# Sources of the data half, relative to kzdriver/.
set(KZDRIVER_DATA_SOURCES
    src/data/AppManager.cpp
    src/data/AppManager.h
    src/data/BackupEdit.cpp
    src/data/BackupEdit.h
    src/data/BodyTask.cpp
    src/data/BodyTask.h
    src/data/ChatErase.cpp
    src/data/ChatErase.h
    src/data/ChatItems.h
    src/data/ChatReader.h
    src/data/DataFactory.cpp
    src/data/DataGenerator.cpp
    src/data/DataGenerator.h
    src/data/DataStats.cpp
    src/data/DataStats.h
    src/data/EraseTask.cpp
    src/data/EraseTask.h
    src/data/KikManager.cpp
    src/data/KikManager.h
    src/data/KindManager.h
    src/data/LineManager.cpp
    src/data/LineManager.h
    src/data/LoadTask.cpp
    src/data/LoadTask.h
    src/data/NewestFirst.h
    src/data/NoteManager.cpp
    src/data/NoteManager.h
    src/data/PhotoManager.cpp
    src/data/PhotoManager.h
    src/data/PreviewIndex.cpp
    src/data/PreviewIndex.h
    src/data/PrivacyDataManager.cpp
    src/data/PrivacyDataManager.h
    src/data/Random.h
    src/data/RecordManagers.cpp
    src/data/RecordManagers.h
    src/data/ScanManager.cpp
    src/data/ScanManager.h
    src/data/RelativePath.h
    src/data/Schema.cpp
    src/data/Schema.h
    src/data/SmsManager.cpp
    src/data/SmsManager.h
    src/data/SqliteDb.cpp
    src/data/SqliteDb.h
    src/data/StableStore.h
    src/data/TimeText.h
    src/data/ViberManager.cpp
    src/data/ViberManager.h
    src/data/WechatAccount.cpp
    src/data/WechatAccount.h
    src/data/WechatAccountManager.cpp
    src/data/WechatAccountManager.h
    src/data/WhatsAppManager.cpp
    src/data/WhatsAppManager.h
)
# Extra sources of the vdevice tool (create, show).
set(KZDRIVER_VDEVICE_DATA_SOURCES
)

# The benchmark driver of bench/run.sh (not a test).
add_executable(kzbench bench/kzbench.cpp bench/SqlitePeer.cpp bench/SqlitePeer.h
    bench/Arrivals.h bench/Get.h bench/LastCode.h)
target_link_libraries(kzbench PRIVATE kzdriver kzplatform Qt5::Core SQLite::SQLite3)

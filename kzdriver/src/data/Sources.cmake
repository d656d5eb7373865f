# Sources of the data half, relative to kzdriver/.
set(KZDRIVER_DATA_SOURCES
    src/data/DataFactory.cpp
)
# Extra sources of the vdevice tool (create, show).
set(KZDRIVER_VDEVICE_DATA_SOURCES
)

#pragma once

#include "SqliteDb.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace kz {

class Random;

// Builds a virtual device folder (device.ini, data/, media/, apps/, files/)
// from a seed: the same options give the same device, byte for byte in the
// databases.
class DataGenerator {
public:
    enum class Preset { Demo, Small, Empty, Large };

    struct Options {
        Preset preset = Preset::Demo;
        uint64_t seed = 1;
        std::string name; // device name; a default when empty
        // Overrides of the preset's counts (keys of presetCounts()).
        std::map<std::string, int> counts;
        // "host[:port]" of the generated avatar and emoji addresses; when
        // empty, $KZDRIVER_URL_HOST, else kDefaultUrlHost.
        std::string urlHost;
    };

    // Nothing listens there: downloads of the demo's addresses fail at once.
    static constexpr const char* kDefaultUrlHost = "127.0.0.1:9";

    explicit DataGenerator(Options options);

    // Writes the device into folder, which must not exist yet.
    bool generate(const std::string& folder, std::string* error = nullptr);

    static bool presetFromName(const std::string& name, Preset* preset);
    // Record counts of a preset: "sms-chats", "sms-messages", "contacts", ...
    static std::map<std::string, int> presetCounts(Preset preset);

private:
    int count(const char* key) const;
    bool edges() const { return m_options.preset != Preset::Empty; }

    bool writeState();
    bool generateSms(SqliteDb& db);
    bool generateContacts(SqliteDb& db);
    bool generateCallLog(SqliteDb& db);
    bool generateNotes(SqliteDb& db);
    bool generateCalendar(SqliteDb& db);
    bool generateSafari(SqliteDb& db);
    bool generateVoiceMemos(SqliteDb& db);
    bool generatePhotos(SqliteDb& db);
    bool generateWhatsApp(SqliteDb& db);
    bool generateViber(SqliteDb& db);
    bool generateLine(SqliteDb& db);
    bool generateKik(SqliteDb& db);
    bool generateWechat(SqliteDb& db);
    // Chats and their messages, counts from the two keys; addChat returns the
    // chat's row (-1 on failure).
    bool chats(const char* chatsKey, const char* messagesKey,
        const std::function<long long(int chat)>& addChat,
        const std::function<bool(long long chatId, int chat, int message, int serial)>& addMessage);
    // Runs a bound insert; the new row or -1.
    static long long insert(SqliteDb& db, SqliteDb::Statement& st);
    bool generateApps();
    bool generateFiles();

    // Files below the device folder; rel is relative to it.
    bool writeBytes(const std::string& rel, long long size, const char* header = nullptr);
    bool writeText(const std::string& rel, long long size, const std::string& line);
    // A JPEG, or a PNG when rel ends in ".png".
    bool writeImage(const std::string& rel, int width, int height, bool noisy);
    // A JPEG of a camera's size, for the large preset's photos and
    // attachments: one of kCameraLooks smooth pictures per size, encoded
    // once, then written with a comment segment of its own (the path and
    // 0.5 to 4 KiB of random bytes), so no two files are the same and the
    // encoding stays out of the cost of each file.
    bool writeCameraImage(const std::string& rel, int width, int height, int look);
    // Photos and attachments of the sizes a phone keeps (the large preset).
    bool cameraMedia() const { return m_options.preset == Preset::Large; }
    long long fileSize(const std::string& rel) const;

    long long randomTime();
    std::string phoneNumber(bool formatted);
    std::string sentence();
    // An http address on the URL host.
    std::string webAddress(const std::string& path) const;
    int deletedFlag(int index, double chance);

    Options m_options;
    std::map<std::string, int> m_counts;
    std::string m_folder;
    Random* m_rng = nullptr;
    int m_texts = 0; // texts made so far
    std::vector<std::string> m_numbers; // contact numbers, as stored
    static constexpr int kCameraLooks = 4;
    // encoded camera pictures by width, height and look
    std::map<std::tuple<int, int, int>, std::string> m_cameraImages;
};

} // namespace kz

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dvk {

// Where the archive lives: a SQLite file (the default, in the program's data folder) or a
// PostgreSQL server named in dvk.ini:
//
//   [archive]
//   url="postgresql://user:password@host:5432/database"
//
// A socket folder instead of a host is written as ?host=/path, as libpq takes it.
struct ArchiveLocation {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    std::filesystem::path file; // Sqlite
    std::string host;           // Postgres: a host name, or a socket folder starting with '/'
    int port = 0;               // 0: the driver's default
    std::string database;
    std::string user;
    std::string password;

    // The file, or "PostgreSQL database D on H" without the password, for messages.
    std::string describe() const;

    bool operator==(const ArchiveLocation&) const = default;
};

// The SQLite file of an archive in `folder` (the program folder when portable, the user's
// data folder when installed).
inline constexpr const char* archive_file_name = "dvk-archive.sqlite";

// Reads "postgresql://" or "postgres://" URLs; nothing for any other text.
std::optional<ArchiveLocation> parse_archive_url(const std::string& url);

// The archive of this run: the [archive] url of the settings file when it names a server,
// else the SQLite file in `folder`. `error` receives why a url was not understood (the
// SQLite file is used then).
ArchiveLocation archive_location(const std::filesystem::path& settings_file,
                                 const std::filesystem::path& folder, std::string* error);

// The location a command line names: a URL, or a SQLite file path.
ArchiveLocation archive_location_named(const std::string& text);

} // namespace dvk

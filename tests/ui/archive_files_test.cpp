#include "archive/archive_location.h"
#include "archive/csv_started.h"
#include "career/csv_import.h"
#include "dialogs/game_csv_file.h"
#include "platform/local_time.h"
#include "settings/options_load.h"
#include "settings/options_save.h"
#include "storage/csv_export.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace dvk;

namespace {

std::string read_text(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void write_text(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The archive's files seen from the window side: the CSV files' languages and dates, and the
// archive's address in dvk.ini.
class ArchiveFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void japaneseFilesReadBack();
    void startedTextsOfEachLocaleReadBack_data();
    void startedTextsOfEachLocaleReadBack();
    void archiveAddresses_data();
    void archiveAddresses();
    void theSettingsFileChoosesTheArchive();
    void anUnusedArchiveSectionLeavesTheSettingsFileAsItWas();
};

void ArchiveFilesTest::japaneseFilesReadBack() {
    const std::vector<CsvLabels> languages = GameCsvFile::import_languages();
    QCOMPARE(languages.size(), std::size_t{2});
    QCOMPARE(languages[1].totals, std::string("合計"));
    GameRecord game;
    game.start_score = 301;
    game.leg_index = 1;
    game.started = SystemTime{2026, 5, 0, 17, 20, 45, 12, 0};
    for (PlayerBlock& p : game.players) {
        p.start_score = 301;
    }
    game.players[0].name = "Hana";
    game.players[1].name = "Ivo";
    LegRecord leg = LegRecord::with_capacity(10, 2);
    leg.scores[0][0] = 180;
    leg.scores[1][0] = 60;
    leg.scores[0][1] = -3;
    leg.round = 1;
    leg.next_player = 1;
    leg.finished = 1;
    leg.winning_darts = 6;
    leg.check_out = 121;
    game.legs = {leg, LegRecord::with_capacity(10, 1)};
    CsvLocale locale;
    locale.labels = languages[1];
    locale.date = [](const SystemTime& t) {
        return locale_date_text(t, QLocale(QLocale::Japanese, QLocale::Japan)).toStdString();
    };
    locale.time = [](const SystemTime& t) {
        return locale_time_text(t, QLocale(QLocale::Japanese, QLocale::Japan)).toStdString();
    };
    const CsvImportResult read =
        parse_game_csv(compose_game_csv(game, locale), languages, parse_csv_started);
    QVERIFY2(read, read.reason.c_str());
    QCOMPARE(read.game->legs.size(), std::size_t{1});
    QCOMPARE(read.game->game.started.year, 2026);
    QCOMPARE(read.game->game.started.minute, 45);
    QCOMPARE(read.game->legs[0].leg.check_out, 121);
}

void ArchiveFilesTest::startedTextsOfEachLocaleReadBack_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("british") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("c") << QLocale::c();
}

void ArchiveFilesTest::startedTextsOfEachLocaleReadBack() {
    QFETCH(QLocale, locale);
    const SystemTime t{2026, 12, 0, 7, 22, 5, 9, 0};
    const QString text =
        locale_date_text(t, locale) + QLatin1Char(' ') + locale_time_text(t, locale);
    const std::optional<SystemTime> read = parse_csv_started(text.toStdString());
    QVERIFY2(read.has_value(), qPrintable(text));
    QCOMPARE(read->year, t.year);
    QCOMPARE(read->month, t.month);
    QCOMPARE(read->day, t.day);
    QCOMPARE(read->hour, t.hour);
    QCOMPARE(read->minute, t.minute);
    QCOMPARE(read->second, t.second);
    QVERIFY(!parse_csv_started("yesterday at noon").has_value());
}

void ArchiveFilesTest::archiveAddresses_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("full") << "postgresql://club:s%40cret@board.example:5433/darts" << true
                          << "board.example" << 5433 << "darts"
                          << "club"
                          << "s@cret";
    QTest::newRow("socket") << "postgres://club@localhost/darts?host=/run/postgresql" << true
                            << "/run/postgresql" << 0 << "darts"
                            << "club"
                            << "";
    QTest::newRow("noDatabase") << "postgresql://club@board.example" << false << "" << 0 << ""
                                << ""
                                << "";
    QTest::newRow("otherScheme") << "mysql://club@board/darts" << false << "" << 0 << ""
                                 << ""
                                 << "";
    QTest::newRow("text") << "my archive" << false << "" << 0 << ""
                          << ""
                          << "";
}

void ArchiveFilesTest::archiveAddresses() {
    QFETCH(QString, url);
    QFETCH(bool, server);
    const std::optional<ArchiveLocation> location = parse_archive_url(url.toStdString());
    QCOMPARE(location.has_value(), server);
    if (!server) {
        return;
    }
    QTEST(QString::fromStdString(location->host), "host");
    QTEST(location->port, "port");
    QTEST(QString::fromStdString(location->database), "database");
    QTEST(QString::fromStdString(location->user), "user");
    QTEST(QString::fromStdString(location->password), "password");
    QVERIFY(location->describe().find("cret") == std::string::npos);
}

void ArchiveFilesTest::theSettingsFileChoosesTheArchive() {
    QTemporaryDir folder;
    const std::filesystem::path ini = folder.filePath(QStringLiteral("dvk.ini")).toStdString();
    std::string error;
    ArchiveLocation none = archive_location(ini, folder.path().toStdString(), &error);
    QCOMPARE(int(none.kind), int(ArchiveLocation::Kind::Sqlite));
    QCOMPARE(none.file.filename().string(), std::string(archive_file_name));
    write_text(folder.filePath(QStringLiteral("dvk.ini")),
               "[archive]\r\nurl=\"postgresql://club@board/darts\"\r\n");
    const ArchiveLocation server = archive_location(ini, folder.path().toStdString(), &error);
    QCOMPARE(int(server.kind), int(ArchiveLocation::Kind::Postgres));
    QVERIFY(error.empty());
    write_text(folder.filePath(QStringLiteral("dvk.ini")), "[archive]\r\nurl=\"darts.db\"\r\n");
    const ArchiveLocation bad = archive_location(ini, folder.path().toStdString(), &error);
    QCOMPARE(int(bad.kind), int(ArchiveLocation::Kind::Sqlite));
    QVERIFY(error.find("darts.db") != std::string::npos);
}

void ArchiveFilesTest::anUnusedArchiveSectionLeavesTheSettingsFileAsItWas() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dvk.ini"));
    AppOptions options;
    QVERIFY(save_options(path.toStdString(), options));
    const std::string saved = read_text(path);
    QVERIFY(saved.find("[archive]") == std::string::npos);
    // A server named by hand survives the program's own saves.
    write_text(path, QByteArray::fromStdString(saved) +
                         "[archive]\r\nurl=\"postgresql://club@board/darts\"\r\n\r\n");
    AppOptions loaded;
    load_options(path.toStdString(), OptionsEnvironment{}, loaded);
    QVERIFY(save_options(path.toStdString(), loaded));
    QVERIFY(read_text(path).find("url=\"postgresql://club@board/darts\"") != std::string::npos);
}

QTEST_GUILESS_MAIN(ArchiveFilesTest)
#include "archive_files_test.moc"

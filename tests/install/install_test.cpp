// cmake --install into a fresh prefix: the binary, the menu entry, the hicolor icons and the
// AppStream metadata land where desktops look for them, agree with each other and validate.
#include "child_process.h"
#include "support/scratch_dir.h"

#include <QImage>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The desktop file id as the build names it, for the program and the installed files alike.
const std::string kAppId = QUORVANE_APP_ID;

struct ToolRun {
    int exitCode = -1;
    std::string output;
};

ToolRun run(const std::vector<std::string>& argv, const fs::path& outputFile) {
    xsession::ChildOptions options;
    options.argv = argv;
    options.outputFile = outputFile.string();
    ToolRun result;
    result.exitCode = xsession::runProgram(options, 60s);
    result.output = scratch::readBytes(outputFile);
    return result;
}

// appstreamcli on the metadata. The game has no home page to name: newer validators fail
// metadata without one, so there, and only for that, it runs again with the missing home page
// lowered to a note (older ones know no such check and refuse to lower it).
ToolRun validateMetadata(std::vector<std::string> argv, const fs::path& outputFile) {
    ToolRun result = run(argv, outputFile);
    const std::string tag = "url-homepage-missing";
    if (result.exitCode != 0 && result.output.find(tag) != std::string::npos) {
        argv.insert(argv.begin() + 2, "--override=" + tag + "=info");
        result = run(argv, outputFile);
    }
    return result;
}

// The keys of the [Desktop Entry] group, values as written.
std::map<std::string, std::string> desktopEntry(const fs::path& path) {
    std::istringstream lines(scratch::readBytes(path));
    std::map<std::string, std::string> keys;
    std::string line;
    std::string group;
    while (std::getline(lines, line)) {
        if (line.starts_with('[')) {
            group = line;
        } else if (group == "[Desktop Entry]" && line.find('=') != std::string::npos) {
            keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
    }
    return keys;
}

// One prefix for the whole suite: installing once is enough.
class Installed : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "quorvane-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        prefix = root / "prefix";
        install =
            run({QUORVANE_CMAKE, "--install", QUORVANE_BUILD_DIR, "--prefix", prefix.string()},
                root / "install.log");
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.output; }

    static fs::path desktopFile() { return prefix / "share/applications" / (kAppId + ".desktop"); }
    static fs::path metainfoFile() {
        return prefix / "share/metainfo" / (kAppId + ".metainfo.xml");
    }

    static inline fs::path root;
    static inline fs::path prefix;
    static inline ToolRun install;
};

TEST_F(Installed, EveryFileInItsPlace) {
    const fs::path binary = prefix / QUORVANE_INSTALL_BINDIR / "quorvane";
    ASSERT_TRUE(fs::is_regular_file(binary));
    EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(scratch::readBytes(desktopFile()),
              scratch::readBytes(QUORVANE_SOURCE_DIR "/dist/" + kAppId + ".desktop"));
}

// One field of the newest changelog entry, as Debian's own tools read it.
std::string changelogField(const std::string& field, const fs::path& log) {
    const ToolRun parse =
        run({"dpkg-parsechangelog", "-l", QUORVANE_SOURCE_DIR "/dist/changelog", "-S", field}, log);
    EXPECT_EQ(parse.exitCode, 0) << parse.output;
    return parse.output.substr(0, parse.output.find('\n'));
}

TEST_F(Installed, MetadataReleaseIsTheGamesVersionOnItsChangelogDate) {
    // The changelog's newest entry is this version; its date, "Sun, 13 Dec 2026 06:00:00 +0000",
    // is the release's, 2026-12-13.
    EXPECT_EQ(changelogField("Version", root / "version.log"), QUORVANE_VERSION);
    std::tm date{};
    std::istringstream written(changelogField("Date", root / "date.log"));
    written.imbue(std::locale::classic());
    written >> std::get_time(&date, "%a, %d %b %Y");
    ASSERT_FALSE(written.fail()) << written.str();
    char iso[16];
    std::strftime(iso, sizeof iso, "%Y-%m-%d", &date);

    // The installed metadata is the committed one with that release filled in, and the app id
    // where it names the game and its menu entry.
    std::string expected =
        scratch::readBytes(QUORVANE_SOURCE_DIR "/dist/" + kAppId + ".metainfo.xml.in");
    const std::string placeholder =
        "<release version=\"@PROJECT_VERSION@\" date=\"@QUORVANE_RELEASE_DATE@\"/>";
    ASSERT_NE(expected.find(placeholder), std::string::npos);
    expected.replace(expected.find(placeholder), placeholder.size(),
                     "<release version=\"" QUORVANE_VERSION "\" date=\"" + std::string(iso) +
                         "\"/>");
    const std::string appId = "@QUORVANE_APP_ID@";
    for (const char* element : {"<id>", "<launchable type=\"desktop-id\">"}) {
        const auto at = expected.find(element + appId);
        ASSERT_NE(at, std::string::npos) << element;
        expected.replace(at + std::string(element).size(), appId.size(), kAppId);
    }
    EXPECT_EQ(scratch::readBytes(metainfoFile()), expected);
}

TEST_F(Installed, LightBulbInTheHicolorThemeAtEachSize) {
    for (const int size : {16, 32, 64, 128}) {
        const std::string side = std::to_string(size);
        const fs::path icon =
            prefix / "share/icons/hicolor" / (side + "x" + side) / "apps" / (kAppId + ".png");
        ASSERT_TRUE(fs::is_regular_file(icon)) << icon;
        const QImage image(QString::fromStdString(icon.string()));
        EXPECT_EQ(image.size(), QSize(size, size)) << icon;
        EXPECT_EQ(scratch::readBytes(icon),
                  scratch::readBytes(QUORVANE_SOURCE_DIR "/assets/quorvane-" + side + ".png"))
            << icon;
    }
}

TEST_F(Installed, MenuEntryNamesTheGameAndItsFiles) {
    auto entry = desktopEntry(desktopFile());
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Name"], "Quorvane");
    // A Japanese name, written in Japanese.
    const QString japanese = QString::fromStdString(entry["Name[ja]"]);
    EXPECT_TRUE(std::any_of(japanese.begin(), japanese.end(), [](QChar c) {
        return c.unicode() >= 0x3000;
    })) << entry["Name[ja]"];
    EXPECT_EQ(entry["Categories"], "Game;BoardGame;");
    // What it starts and shows is what was installed.
    EXPECT_TRUE(fs::is_regular_file(prefix / QUORVANE_INSTALL_BINDIR / entry["Exec"]))
        << entry["Exec"];
    EXPECT_EQ(entry["Icon"], kAppId);
}

TEST_F(Installed, MetadataLaunchesTheMenuEntryTheProgramNames) {
    const std::string metainfo = scratch::readBytes(metainfoFile());
    EXPECT_NE(metainfo.find("<id>" + kAppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(metainfo.find("<binary>quorvane</binary>"), std::string::npos);
}

TEST_F(Installed, ValidatorsAcceptTheFiles) {
    const ToolRun desktop =
        run({"desktop-file-validate", desktopFile().string()}, root / "desktop.log");
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    EXPECT_EQ(desktop.output, "") << "hints count too";
    const ToolRun appstream = validateMetadata(
        {"appstreamcli", "validate", "--pedantic", "--no-net", metainfoFile().string()},
        root / "as.log");
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output;
    // Software centres show the release; the metadata names it.
    EXPECT_EQ(appstream.output.find("releases-"), std::string::npos) << appstream.output;
    // The installed tree as a whole: the metadata finds its menu entry and icons.
    const ToolRun tree = validateMetadata(
        {"appstreamcli", "validate-tree", "--no-net", prefix.string()}, root / "tree.log");
    EXPECT_EQ(tree.exitCode, 0) << tree.output;
}

} // namespace

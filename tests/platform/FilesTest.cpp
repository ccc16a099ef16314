/*
 * Checks the hold on the data folder, the two forms of file store, and the device's identifier and
 * language. The FilesContract tests run once for each form, on a new store every time, so both
 * must give the same answers. The identifier test uses the scripted store as a disk that outlives
 * each DesktopDevice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "platform/TempFolder.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FolderFiles.h"
#include "platform/scripted/ScriptedFiles.h"

namespace ovandrel {
namespace {

using testing::TempFolder;

TEST(DataFolder, SecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    TempFolder folder;
    const std::filesystem::path data = folder / "made/on/demand";
    // Held by pointer so that reset can end the first copy in the middle of the test.
    auto first = std::make_unique<DataFolder>(DataFolder::open(data));
    EXPECT_TRUE(std::filesystem::is_directory(data));
    try {
        DataFolder::open(data);
        FAIL() << "a second copy was let in";
    } catch (const std::runtime_error& refusal) {
        // The type alone would not tell the reasons apart, since a file in the way is a
        // runtime_error too.
        EXPECT_NE(std::string(refusal.what()).find("Another copy of the game"), std::string::npos);
    }
    first.reset();
    EXPECT_NO_THROW(DataFolder::open(data));
}

TEST(DataFolder, AFileInTheWayIsAClearError) {
    TempFolder folder;
    folder.write("data", "");
    EXPECT_THROW(DataFolder::open(folder / "data"), std::runtime_error);
}

// Both forms must refuse the same names, or a test on the scripted one would hide an escape.
template <class Form>
class FilesContract : public ::testing::Test {
protected:
    Form& files() { return form_.files; }

private:
    struct Folder {
        // Declared before files, so the directory exists first and is deleted last.
        TempFolder temp;
        FolderFiles files{temp.path() / "data"};
    };
    struct Memory {
        ScriptedFiles files;
    };
    std::conditional_t<std::is_same_v<Form, FolderFiles>, Folder, Memory> form_;
};

using FileForms = ::testing::Types<FolderFiles, ScriptedFiles>;
TYPED_TEST_SUITE(FilesContract, FileForms);

TYPED_TEST(FilesContract, WritesReadsAndDeletes) {
    // The base class depends on the type parameter, so its members are found only through this.
    auto& files = this->files();
    EXPECT_FALSE(files.exists("1234.png"));
    EXPECT_EQ(files.read("1234.png"), std::nullopt);
    // The length keeps all six bytes; without it the string would end at the zero after PNG.
    ASSERT_TRUE(files.write("1234.png", std::string("\x89PNG\0\1", 6)));
    ASSERT_TRUE(files.write("cache/deep/1234.png", "nested"));
    EXPECT_TRUE(files.exists("1234.png"));
    EXPECT_EQ(files.read("1234.png"), std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(files.read("cache/deep/1234.png"), "nested");
    EXPECT_TRUE(files.remove("1234.png"));
    EXPECT_FALSE(files.exists("1234.png"));
    // Removing a name that is already gone succeeds, whereas a refused name gives false.
    EXPECT_TRUE(files.remove("1234.png"));
}

TYPED_TEST(FilesContract, NamesThatLeaveTheFolderAreRefused) {
    auto& files = this->files();
    // Not all of these lead outside: "a/./b" and "a//b" stay within but are refused as well. The
    // length 8 keeps the zero byte inside the last name.
    for (const std::string& name :
         std::initializer_list<std::string>{"", "/etc/passwd", "../outside", "cache/../../outside", "a/./b", "a//b",
                                            "folder/", ".", std::string("nul\0byte", 8)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.write(name, "x"));
        EXPECT_FALSE(files.exists(name));
        EXPECT_EQ(files.read(name), std::nullopt);
        EXPECT_FALSE(files.remove(name));
    }
}

TEST(FolderFiles, NothingIsWrittenOutsideTheFolder) {
    TempFolder folder;
    FolderFiles files(folder / "data");
    EXPECT_FALSE(files.write("../escaped", "x"));
    // Looks where "../escaped" would land, as a false result alone does not prove that nothing was
    // written.
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped"));
}

TEST(DesktopDevice, IdentifierIsMadeOnceAndKept) {
    ScriptedFiles files;
    const std::string first = DesktopDevice(files).id();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(DesktopDevice(files).id(), first);
    EXPECT_NE(DesktopDevice(*std::make_unique<ScriptedFiles>()).id(), first);

    files.write("device-id", "kept-by-an-older-copy\n");
    // A stored identifier is kept whatever its length; only the newline is dropped.
    EXPECT_EQ(DesktopDevice(files).id(), "kept-by-an-older-copy");
    // Text that is empty, blank or has a space inside gives way to a new identifier.
    for (const char* unusable : {"", " \n", "two words"}) {
        files.write("device-id", unusable);
        EXPECT_EQ(DesktopDevice(files).id().size(), 32u) << unusable;
    }
}

TEST(DesktopDevice, LanguageComesFromTheLocaleName) {
    // The encoding and the modifier are cut off, so "en_GB.UTF-8@euro" gives "en-gb". C and POSIX
    // name no language and fall back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja-jp"},
        {"zh_TW.UTF-8", "zh-tw"},
        {"zh_CN", "zh-cn"},
        {"en_GB.UTF-8@euro", "en-gb"},
        {"de", "de"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
    };
    for (const auto& [locale, tag] : cases) EXPECT_EQ(DesktopDevice::languageOfLocale(locale), tag) << locale;
}

}  // namespace
}  // namespace ovandrel

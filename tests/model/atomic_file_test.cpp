#include "model/atomic_file.h"

#include "files/files_fixture.h"
#include "model/file_size_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// While it lives, the variable holds value (unset for null); then it is as it was.
class t_variable_set {
public:
    t_variable_set(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~t_variable_set()
    {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    t_variable_set(const t_variable_set&) = delete;
    t_variable_set& operator=(const t_variable_set&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class AtomicFile : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        old_umask_ = ::umask(022);
        // Beside the test's folder, so that the folder's entries are the saves' alone.
        runtime_ = folder_.string() + "_runtime";
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);
        runtime_variable_.emplace("XDG_RUNTIME_DIR", runtime_.c_str());
    }
    void TearDown() override
    {
        runtime_variable_.reset();
        fs::remove_all(runtime_);
        ::umask(old_umask_);
        FilesTest::TearDown();
    }

    // The entries of a folder below the test's, sorted.
    std::vector<std::string> entries(const std::string& sub = "") const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ / sub)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    unsigned mode_of(const std::string& name) const
    {
        struct stat status {};
        ::lstat(at(name).c_str(), &status);
        return status.st_mode & 07777;
    }

    // The workspaces of the saves that name their files.
    fs::path workspaces() const { return runtime_ / "tavlo"; }

    mode_t old_umask_ = 0;
    fs::path runtime_;
    std::optional<t_variable_set> runtime_variable_;
};

// While it lives, the files this process creates get another owner, as on a filesystem that shows
// one owner for every file (NTFS or FAT mounted so, sshfs), and, since the filesystem user is no
// longer root, it may not change the mode or group of a file it does not own. Only root can do it.
class t_other_file_user {
public:
    t_other_file_user() { ::setfsuid(k_nobody); }
    ~t_other_file_user() { ::setfsuid(0); }
    t_other_file_user(const t_other_file_user&) = delete;
    t_other_file_user& operator=(const t_other_file_user&) = delete;

    static constexpr uid_t k_nobody = 65534;
};

// While it lives, every descriptor is taken (under a limit of 256), so that the next open or dup
// fails with EMFILE.
class t_no_descriptors_left {
public:
    t_no_descriptors_left()
    {
        ::getrlimit(RLIMIT_NOFILE, &old_);
        rlimit low = old_;
        low.rlim_cur = std::min<rlim_t>(old_.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken_.push_back(descriptor);
    }
    ~t_no_descriptors_left()
    {
        for (const int descriptor : taken_) ::close(descriptor);
        ::setrlimit(RLIMIT_NOFILE, &old_);
    }
    t_no_descriptors_left(const t_no_descriptors_left&) = delete;
    t_no_descriptors_left& operator=(const t_no_descriptors_left&) = delete;

private:
    rlimit old_{};
    std::vector<int> taken_;
};

// "out.xml.tavlo-" + 12 of a-z and 2-7 + ".tmp"
bool is_temporary_name(const std::string& name)
{
    const std::string head = "out.xml.tavlo-";
    const std::string tail = ".tmp";
    if (name.size() != head.size() + 12 + tail.size() || name.rfind(head, 0) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return name.find_first_not_of("abcdefghijklmnopqrstuvwxyz234567", head.size()) == name.size() - tail.size();
}

TEST_F(AtomicFile, temporaries_are_private_unguessable_and_replace_the_target_only_at_commit)
{
    write("out.xml", "old");
    ::chmod(at("out.xml").c_str(), 0640);
    t_atomic_file first;
    t_atomic_file second;
    ASSERT_TRUE(first.open(at("out.xml")));
    ASSERT_TRUE(second.open(at("out.xml")));
    ASSERT_TRUE(first.write("new "));
    ASSERT_TRUE(first.write("bytes"));
    const std::vector<std::string> names = entries();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "out.xml");
    for (const std::string& temporary : {names[1], names[2]}) {
        EXPECT_TRUE(is_temporary_name(temporary)) << temporary;
        EXPECT_EQ(mode_of(temporary), 0600u) << temporary;
    }
    EXPECT_EQ(read("out.xml"), "old");

    EXPECT_TRUE(first.commit());
    EXPECT_EQ(read("out.xml"), "new bytes");
    EXPECT_EQ(mode_of("out.xml"), 0640u);
    second.abandon();
    EXPECT_EQ(entries(), std::vector<std::string>{"out.xml"});
    EXPECT_FALSE(first.commit());  // committing twice writes nothing

    // A new file gets what a plain creation gives it.
    ASSERT_TRUE(save_file_whole(at("fresh.csv"), "x"));
    EXPECT_EQ(mode_of("fresh.csv"), 0644u);
}

// The old saves wrote through "<target>.tmp<pid>", a name anybody could plant a link at.
TEST_F(AtomicFile, a_link_planted_at_a_predictable_name_is_not_followed)
{
    write("victim", "keep");
    const std::string pid = std::to_string(getpid());
    for (const std::string& name : std::vector<std::string>{"out.xml.tmp" + pid, "out.xml.tmp" + pid + "_0", "out.xml.tavlo-.tmp"})
        fs::create_symlink(at("victim"), at(name));
    ASSERT_TRUE(save_file_whole(at("out.xml"), "saved"));
    EXPECT_EQ(read("victim"), "keep");
    EXPECT_EQ(read("out.xml"), "saved");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at("out.xml"))));
    EXPECT_EQ(entries().size(), 5u);  // the victim, its three links and the target
}

TEST_F(AtomicFile, a_linked_target_is_saved_through_its_links_into_the_file_they_name)
{
    fs::create_directories(at("data"));
    write("data/real.xml", "old");
    ::chmod(at("data/real.xml").c_str(), 0600);
    fs::create_symlink("data/real.xml", at("out.xml"));  // relative, from the link's folder
    fs::create_symlink(at("out.xml"), at("chain.xml"));
    ASSERT_TRUE(save_file_whole(at("chain.xml"), "through two links"));
    EXPECT_TRUE(fs::is_symlink(at("chain.xml")));
    EXPECT_TRUE(fs::is_symlink(at("out.xml")));
    EXPECT_EQ(read("data/real.xml"), "through two links");
    EXPECT_EQ(mode_of("data/real.xml"), 0600u);
    EXPECT_EQ(entries("data"), std::vector<std::string>{"real.xml"});

    // A link to a file not there yet creates that file.
    fs::create_symlink("data/later.xml", at("later.xml"));
    ASSERT_TRUE(save_file_whole(at("later.xml"), "created"));
    EXPECT_TRUE(fs::is_symlink(at("later.xml")));
    EXPECT_EQ(read("data/later.xml"), "created");

    // Links that go round in a circle lead nowhere.
    fs::create_symlink(at("loop_b"), at("loop_a"));
    fs::create_symlink(at("loop_a"), at("loop_b"));
    t_atomic_file loop;
    EXPECT_FALSE(loop.open(at("loop_a")));
    EXPECT_EQ(loop.error(), ELOOP);
}

TEST(LinkMayBeFollowed, as_the_kernel_rules_for_links_in_shared_folders)
{
    constexpr unsigned k_tmp = S_IFDIR | 01777;
    const struct {
        unsigned follower, link_owner, folder_owner, folder_mode;
        bool followed;
    } cases[] = {
        {1000, 1000, 0, k_tmp, true},         // one's own link
        {1000, 2000, 0, k_tmp, false},        // another user's, in /tmp
        {0, 2000, 0, k_tmp, false},           // the superuser too
        {1000, 2000, 2000, k_tmp, true},      // in a folder of the link's owner
        {1000, 2000, 0, S_IFDIR | 0777, true},   // not sticky
        {1000, 2000, 0, S_IFDIR | 01775, true},  // sticky, but not world-writable
    };
    for (const auto& c : cases)
        EXPECT_EQ(link_may_be_followed(c.follower, c.link_owner, c.folder_owner, c.folder_mode), c.followed)
            << c.follower << " " << c.link_owner << " " << c.folder_owner << " " << std::oct << c.folder_mode;
}

// A link planted at the target's name by another user in a sticky world-writable folder would have
// the save replace the file it names, one of the saver's own.
TEST_F(AtomicFile, another_users_link_in_a_shared_sticky_folder_is_not_followed)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link another owner";
    constexpr uid_t k_other = 65534;
    const struct {
        unsigned mode;
        uid_t folder_owner;
        uid_t link_owner;
        bool followed;
    } cases[] = {
        {01777, 0, k_other, false},
        {01777, k_other, k_other, true},
        {0777, 0, k_other, true},
        {01777, 0, 0, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string shared = "shared_" + std::to_string(index);
        const std::string victim = "victim_" + std::to_string(index++);
        fs::create_directory(at(shared));
        ASSERT_EQ(::chown(at(shared).c_str(), c.folder_owner, c.folder_owner), 0);
        ::chmod(at(shared).c_str(), c.mode);
        write(victim, "keep");
        ::chmod(at(victim).c_str(), 0600);
        const fs::path link = at(shared) / "out.xml";
        fs::create_symlink(at(victim), link);
        ASSERT_EQ(::lchown(link.c_str(), c.link_owner, c.link_owner), 0);
        t_atomic_file file;
        const bool saved = file.open(link) && file.write("saved") && file.commit();
        EXPECT_EQ(saved, c.followed) << shared;
        EXPECT_EQ(read(victim), c.followed ? "saved" : "keep") << shared;
        if (!c.followed) {
            EXPECT_EQ(file.error(), EACCES) << shared;
        }
        EXPECT_TRUE(fs::is_symlink(link)) << shared;
        EXPECT_EQ(entries(shared).size(), 1u) << shared;
    }
}

TEST_F(AtomicFile, every_save_refuses_a_read_only_target_and_a_folder)
{
    write("locked.xml", "old");
    ::chmod(at("locked.xml").c_str(), 0444);
    fs::create_symlink(at("locked.xml"), at("link.xml"));
    fs::create_directories(at("folder.xml"));
    struct t_case {
        const char* target;
        int error;
    };
    for (const t_case& c : {t_case{"locked.xml", EACCES}, t_case{"link.xml", EACCES}, t_case{"folder.xml", EISDIR}}) {
        t_atomic_file file;
        EXPECT_FALSE(file.open(at(c.target))) << c.target;
        EXPECT_EQ(file.error(), c.error) << c.target;
        t_atomic_file library;
        EXPECT_FALSE(library.open_folder(at(c.target))) << c.target;
        EXPECT_EQ(library.error(), c.error) << c.target;
    }
    EXPECT_EQ(read("locked.xml"), "old");
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder.xml", "link.xml", "locked.xml"}));
}

// The writer's file is made away from the target's folder, which may be shared with users who
// could swap a folder there for a link, and is copied into place at the commit.
TEST_F(AtomicFile, a_writer_that_names_its_file_writes_in_a_private_workspace)
{
    write("book.xlsx", "old");
    ::chmod(at("book.xlsx").c_str(), 0660);
    t_atomic_file file;
    ASSERT_TRUE(file.open_folder(at("book.xlsx")));
    const fs::path workspace = file.folder_file().parent_path();
    EXPECT_EQ(workspace.parent_path(), workspaces());
    EXPECT_EQ(file.folder_file().filename(), "book.xlsx");
    struct stat status {};
    ASSERT_EQ(::lstat(workspace.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    const std::vector<std::string> during = entries();
    ASSERT_EQ(during.size(), 2u) << "the target and the temporary file the copy goes into";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at(during[1])))) << during[1];
    std::ofstream(file.folder_file(), std::ios::binary) << "written by name";
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(read("book.xlsx"), "written by name");
    EXPECT_EQ(mode_of("book.xlsx"), 0660u);
    EXPECT_EQ(entries(), std::vector<std::string>{"book.xlsx"});
    EXPECT_TRUE(fs::is_empty(workspaces()));

    // Such a save takes no bytes itself, and fails where the writer wrote nothing.
    ASSERT_TRUE(file.open_folder(at("book.xlsx")));
    EXPECT_FALSE(file.write("bytes"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(read("book.xlsx"), "written by name");
    EXPECT_EQ(entries(), std::vector<std::string>{"book.xlsx"});
    EXPECT_TRUE(fs::is_empty(workspaces()));
}

// The runtime folder first, then the cache folder, then the system's temporary folder; a variable
// that holds no absolute path counts for none.
TEST(WorkspacePlaces, follow_the_environment)
{
    const struct {
        const char* runtime;
        const char* cache;
        const char* home;
        const char* temporary;
        std::vector<fs::path> places;
    } cases[] = {
        {"/run/user/7", "/c", "/h", "/t", {"/run/user/7/tavlo", "/c/tavlo", "/t"}},
        {nullptr, nullptr, "/h", nullptr, {"/h/.cache/tavlo", "/tmp"}},
        {"run", "cache", "/h", "", {"/h/.cache/tavlo", "/tmp"}},
        {"", nullptr, nullptr, "tmp", {"/tmp"}},
    };
    for (const auto& c : cases) {
        const t_variable_set runtime("XDG_RUNTIME_DIR", c.runtime);
        const t_variable_set cache("XDG_CACHE_HOME", c.cache);
        const t_variable_set home("HOME", c.home);
        const t_variable_set temporary("TMPDIR", c.temporary);
        EXPECT_EQ(workspace_places(), c.places) << (c.runtime ? c.runtime : "(unset)");
    }
}

// A place is taken only where no other user can rename or replace what is made there, up to the
// root; a runtime folder that fails goes to the cache folder.
TEST_F(AtomicFile, a_workspace_is_made_only_where_no_other_user_can_take_it_away)
{
    struct t_case {
        const char* folder;
        unsigned mode;
        bool safe;
    };
    std::vector<t_case> cases = {
        {"private", 0700, true},      {"shared", 0777, false},         {"group", 0770, false},
        {"sticky", 01777, true},      {"shared/below", 0700, false},   {"sticky/below", 0700, true},
    };
    for (const t_case& c : cases) {
        fs::create_directories(at(c.folder));
        ::chmod(at(c.folder).c_str(), c.mode);
    }
    fs::create_directory_symlink(at("private"), at("link"));
    cases.push_back({"link", 0, false});
    if (geteuid() == 0) {
        fs::create_directories(at("nobodys"));
        ASSERT_EQ(::chown(at("nobodys").c_str(), 65534, 65534), 0);
        cases.push_back({"nobodys", 0755, false});
    }
    for (const t_case& c : cases) EXPECT_EQ(keeps_entries_safe(at(c.folder)), c.safe) << c.folder;
    EXPECT_FALSE(keeps_entries_safe("relative"));

    const t_variable_set runtime("XDG_RUNTIME_DIR", at("shared").c_str());
    const t_variable_set cache("XDG_CACHE_HOME", at("private/cache").c_str());
    t_atomic_file file;
    ASSERT_TRUE(file.open_folder(at("book.xlsx")));
    EXPECT_EQ(file.folder_file().parent_path().parent_path(), at("private/cache/tavlo"));
    EXPECT_FALSE(fs::exists(at("shared/tavlo"))) << "nothing is made in a place that is not safe";
}

// A group this user may give a file other than the one its files get: any for root, else one of
// its other groups; -1 when there is none.
long another_group()
{
    if (geteuid() == 0) return 65534;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (const gid_t group : groups)
        if (group != getegid()) return static_cast<long>(group);
    return -1;
}

// A file shared through its group stays shared when saved over: the new file gets the old one's
// group, and then its mode, set-group-id bit and all.
TEST_F(AtomicFile, the_replaced_file_keeps_its_group)
{
    const long group = another_group();
    if (group < 0) GTEST_SKIP() << "this user has no second group";
    write("out.xml", "old");
    ASSERT_EQ(::chown(at("out.xml").c_str(), static_cast<uid_t>(-1), static_cast<gid_t>(group)), 0);
    ::chmod(at("out.xml").c_str(), 02660);
    ASSERT_TRUE(save_file_whole(at("out.xml"), "new"));
    struct stat status {};
    ASSERT_EQ(::stat(at("out.xml").c_str(), &status), 0);
    EXPECT_EQ(static_cast<long>(status.st_gid), group);
    EXPECT_EQ(status.st_mode & 07777, 02660u);
}

// A temporary file is ours by how it is created, whatever owner the filesystem shows; a temporary
// folder, made and then opened, is not used when it is not shown as ours, and is not left behind.
TEST_F(AtomicFile, a_save_where_new_files_get_another_owner)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can create files for another owner";
    write("out.xml", "old");
    ::chmod(folder_.c_str(), 0777);
    {
        const t_other_file_user other;
        EXPECT_TRUE(save_file_whole(at("out.xml"), "new"));
        t_atomic_file library;
        EXPECT_FALSE(library.open_folder(at("book.xlsx")));
        EXPECT_EQ(library.error(), EPERM);
    }
    EXPECT_EQ(read("out.xml"), "new");
    EXPECT_EQ(entries(), std::vector<std::string>{"out.xml"});
}

// Where the new file's mode cannot be set (a filesystem that keeps none, or a file this user does
// not own), the save still goes through, and the file keeps the private mode it was created with.
TEST_F(AtomicFile, a_mode_that_cannot_be_set_does_not_stop_the_save)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can give up the right to change a file it made";
    write("out.xml", "old");
    ::chmod(folder_.c_str(), 0777);
    t_atomic_file file;
    ASSERT_TRUE(file.open(at("out.xml")));
    ASSERT_TRUE(file.write("new"));
    {
        const t_other_file_user other;
        EXPECT_TRUE(file.commit()) << file.error();
    }
    EXPECT_EQ(read("out.xml"), "new");
    EXPECT_EQ(mode_of("out.xml"), 0600u);
    EXPECT_EQ(entries(), std::vector<std::string>{"out.xml"});
}

// A commit that runs out of descriptors fails and still removes its temporary, file or folder.
TEST_F(AtomicFile, a_commit_without_descriptors_left_removes_its_temporary)
{
    write("out.xml", "old");
    for (const bool folder : {false, true}) {
        t_atomic_file file;
        ASSERT_TRUE(folder ? file.open_folder(at("out.xml")) : file.open(at("out.xml"))) << folder;
        if (folder) std::ofstream(file.folder_file(), std::ios::binary) << "new";
        else ASSERT_TRUE(file.write("new"));
        {
            const t_no_descriptors_left none;
            EXPECT_FALSE(file.commit()) << folder;
        }
        EXPECT_EQ(file.error(), EMFILE) << folder;
        EXPECT_EQ(read("out.xml"), "old") << folder;
        EXPECT_EQ(entries(), std::vector<std::string>{"out.xml"}) << folder;
    }
}

// Saves killed half way leave their temporaries; the next save over the same target removes those,
// and only those: not a live save's, not another target's, not another user's, not a name of
// another shape.
TEST_F(AtomicFile, the_temporaries_of_killed_saves_go_at_the_next_save)
{
    write("out.xml", "old");
    t_atomic_file live;
    ASSERT_TRUE(live.open(at("out.xml")));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        t_atomic_file file;
        t_atomic_file library;
        const bool started = file.open(at("out.xml")) && file.write("half") && library.open_folder(at("out.xml"));
        if (started) std::ofstream(library.folder_file()) << "half";
        ::kill(getpid(), SIGKILL);
        _exit(started ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(entries().size(), 4u) << "the killed save left a file and a folder beside the live one";

    write("out.xml.tavlo-ABCDEFGHIJKL.tmp", "");  // not our alphabet
    write("other.xml.tavlo-abcdefghijkl.tmp", "");
    write("out.xml.tavlo-abcdefghijkl.tmp.bak", "");
    std::vector<std::string> kept = {"other.xml.tavlo-abcdefghijkl.tmp", "out.xml",
                                     "out.xml.tavlo-ABCDEFGHIJKL.tmp", "out.xml.tavlo-abcdefghijkl.tmp.bak"};
    if (geteuid() == 0) {
        write("out.xml.tavlo-nobodys2file.tmp", "");
        ASSERT_EQ(::chown(at("out.xml.tavlo-nobodys2file.tmp").c_str(), 65534, 65534), 0);
        kept.push_back("out.xml.tavlo-nobodys2file.tmp");
    }
    ASSERT_TRUE(save_file_whole(at("out.xml"), "whole"));
    EXPECT_EQ(read("out.xml"), "whole");
    std::vector<std::string> after = entries();
    EXPECT_EQ(after.size(), kept.size() + 1) << "the live save's temporary stays";
    live.abandon();
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);

    // The workspace the killed save wrote in goes at the next save that makes one, for any target.
    const auto workspace_count = [&] { return std::distance(fs::directory_iterator(workspaces()), {}); };
    EXPECT_EQ(workspace_count(), 1);
    t_atomic_file next;
    ASSERT_TRUE(next.open_folder(at("other.xlsx")));
    EXPECT_EQ(workspace_count(), 1) << "only the new save's own";
    next.abandon();
    EXPECT_EQ(workspace_count(), 0);
}

// A folder with a temporary's name goes at the next save only as a killed save leaves it: private,
// holding the one file a writer writes there. Another user may have renamed a folder of ours to
// that name, and the rest of what it holds stays.
TEST_F(AtomicFile, a_stale_folder_loses_nothing_but_the_file_a_writer_writes)
{
    write("out.xml", "old");
    struct t_case {
        std::string folder;
        unsigned mode;
        std::vector<std::string> files;
        bool stays;
    };
    const std::vector<t_case> cases = {
        {"out.xml.tavlo-aaaaaaaaaaaa.tmp", 0700, {"out.xml"}, false},
        {"out.xml.tavlo-bbbbbbbbbbbb.tmp", 0700, {"notes.txt", "out.xml"}, true},
        {"out.xml.tavlo-cccccccccccc.tmp", 0755, {"out.xml"}, true},
    };
    for (const t_case& c : cases) {
        fs::create_directory(at(c.folder));
        for (const std::string& file : c.files) write(c.folder + "/" + file, "kept");
        ::chmod(at(c.folder).c_str(), c.mode);
    }
    ASSERT_TRUE(save_file_whole(at("out.xml"), "new"));
    for (const t_case& c : cases) {
        EXPECT_EQ(fs::exists(at(c.folder)), c.stays) << c.folder;
        if (c.mode != 0700) {
            EXPECT_TRUE(fs::exists(at(c.folder + "/out.xml"))) << c.folder;
        }
        if (c.files.size() > 1) {
            EXPECT_EQ(read(c.folder + "/notes.txt"), "kept") << c.folder;
        }
    }
}

// A child process whose files may not grow past 4 KiB saves 100 KiB over an older file: the save
// must fail, the older file stay whole and no temporary remain.
TEST_F(AtomicFile, a_failed_write_keeps_the_older_file)
{
    const std::string old_bytes(10000, 'o');
    write("out.xml", old_bytes);
    const int status = exit_status_with_file_size_limit(4096, [&] {
        t_atomic_file file;
        if (!file.open(at("out.xml"))) return 2;
        const bool written = file.write(std::string(100000, 'n'));
        const bool committed = file.commit();
        return written || committed ? 1 : file.error() == EFBIG ? 0 : 3;
    });
    EXPECT_EQ(status, 0) << "1: the save reported success, 2: open failed, 3: another error, -1: the child did not end";
    EXPECT_EQ(read("out.xml"), old_bytes);
    EXPECT_EQ(entries(), std::vector<std::string>{"out.xml"});
}

} // namespace

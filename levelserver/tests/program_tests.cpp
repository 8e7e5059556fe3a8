// The levelserver program as the play script runs it: import, then serve on a port it reports.
#include "server_fixture.h"

#include "build_settings.h"
#include "platform/base/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; it passes the test's own environment on
// to the child.
extern char** environ;

namespace {

using Platform::Files::WriteFileAtomically;

// The exit code stays -1 when the program could not be started or did not exit by itself, for
// instance after a signal.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Single quotes keep the shell from splitting or expanding the path, provided the path itself
// holds no single quote.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The command runs through the shell, so the arguments may contain a redirection such as < file,
// and each path in them needs Quoted. Error output is merged into the same text, because the tests
// look for messages there too.
Outcome RunProgram(const std::string& arguments) {
    const std::string command = std::string("'") + LEVELSERVER_PROGRAM + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, got);
    // The output has been read to its end by now; closing earlier could break the pipe under a
    // program that is still writing.
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The secrets and a pack in a fresh folder, as the build writes them.
struct Workspace {
    // Must stay the first member, since the paths below are built from it while the object is
    // initialised.
    TestSupport::TemporaryFolder folder;
    std::filesystem::path db = folder / "levels.db";
    std::filesystem::path key = folder / "content-key";
    std::filesystem::path token = folder / "level-token";
    std::filesystem::path pack = LevelServerTests::WritePack(folder, "en.json", LevelServerTests::EnglishPackJson());

    Workspace() {
        // The newline at the end is part of the test: the program has to accept a key or token
        // file that ends in one.
        WriteFileAtomically(key, std::string(BuildSettings::ContentKey) + "\n");
        WriteFileAtomically(token, std::string(LevelServerTests::TestToken) + "\n");
    }
};

// A `levelserver serve` child whose standard output is read until its first line.
class ServeProcess {
public:
    explicit ServeProcess(const Workspace& workspace) {
        int pipeFds[2];
        // Leaves the process id at -1 and the stream null, which the destructor and FirstLine both
        // allow for.
        if (pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, and the next action
        // closes the read end, which only the parent uses.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        const std::string db = workspace.db.string();
        const std::string token = workspace.token.string();
        std::vector<std::string> args = {LEVELSERVER_PROGRAM, "serve", "--db", db, "--token-file", token,
                                         "--host", "127.0.0.1", "--port", "0"};
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so args must not change or go away before
        // the spawn call.
        for (std::string& arg : args) argv.push_back(arg.data());
        // The argument array has to end with a null pointer.
        argv.push_back(nullptr);
        // On failure posix_spawn returns an error number rather than -1, and the process id may be
        // undefined, so it is set back to -1 here.
        if (posix_spawn(&pid_, LEVELSERVER_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must close its own write end. If it stayed open, FirstLine would wait forever
        // for a child that died without printing anything.
        close(pipeFds[1]);
        output_ = fdopen(pipeFds[0], "r");
    }

    ~ServeProcess() {
        // Covers a test that ends early, for instance at a failed ASSERT, so that no server is
        // left running. The wait afterwards collects the killed child.
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ != nullptr) fclose(output_);
    }

    // Blocks until the child prints a full line, closes its output or fills the buffer. The line
    // keeps its newline, and no output gives an empty text.
    std::string FirstLine() {
        char line[256] = {};
        if (output_ == nullptr || fgets(line, sizeof line, output_) == nullptr) return {};
        return line;
    }

    // Sends SIGTERM and answers the exit code.
    int Terminate() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // Once the child has been collected its process id may be given to another process, so the
        // destructor must not signal it again.
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    bool waited_ = false;
};

TEST(Program, ImportsThenServesOnTheFreePortItReports) {
    Workspace workspace;
    const Outcome import = RunProgram("import --db " + Quoted(workspace.db) + " --content-key-file " +
                               Quoted(workspace.key) + " " + Quoted(workspace.pack));
    EXPECT_EQ(import.exitCode, 0) << import.output;
    EXPECT_EQ(import.output, "imported 3 levels for en\n");

    ServeProcess serve(workspace);
    const std::string line = serve.FirstLine();
    // Port 0 in the arguments lets the system choose a free port, so this line is the only way to
    // learn it. It is an ASSERT because the conversion below throws if no digits follow the colon.
    ASSERT_THAT(line, testing::MatchesRegex("listening on 127\\.0\\.0\\.1:[0-9]+\n"));
    const int port = std::stoi(line.substr(line.rfind(':') + 1));
    httplib::Client client("127.0.0.1", port);
    client.set_bearer_token_auth(std::string(LevelServerTests::TestToken));
    const auto level = client.Get("/v8/levels/rank/1/lang/en/country/FR");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->status, 200);
    // Ranks count from zero, so rank 1 is the second level of the pack.
    EXPECT_THAT(level->body, testing::HasSubstr(R"("id":"en-002")"));
    // SIGTERM has to lead to an orderly exit with code 0, not to death by the signal, which would
    // give -1.
    EXPECT_EQ(serve.Terminate(), 0);
}

TEST(Program, BadInputIsAClearErrorExit) {
    Workspace workspace;
    WriteFileAtomically(workspace.folder / "short-key", "abc\n");
    WriteFileAtomically(workspace.folder / "bad.json", R"({"lang": "en", "levels": [{"theme": "x"}]})");
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Starts with a space so that it can follow the subcommand directly.
    const std::string db = " --db " + Quoted(workspace.db);
    const std::vector<Case> cases = {
        {"import" + db + " --content-key-file " + Quoted(workspace.folder / "short-key") + " " + Quoted(workspace.pack),
         "must be 32 hexadecimal digits"},
        {"import" + db + " --content-key-file " + Quoted(workspace.key) + " " + Quoted(workspace.folder / "bad.json"),
         "levelserver: bad.json: level 1 (en-001): mode must be"},
        {"serve" + db + " --token-file " + Quoted(workspace.folder / "empty"), "empty"},
        {"serve" + db + " --token-file " + Quoted(workspace.token) + " --port 70000", "--port"},
        {"frobnicate", "subcommand"},
    };
    // The cases above hold only the path of this file, so it is early enough to write it here,
    // before the first program run. Its single newline amounts to a token file without a token.
    WriteFileAtomically(workspace.folder / "empty", "\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = RunProgram(c.arguments);
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, testing::HasSubstr(c.message));
        // Whatever goes wrong, the content key must not appear in what the program prints.
        EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr(BuildSettings::ContentKey)));
    }
    // The failed import left no levels behind.
    EXPECT_THAT(RunProgram("stats" + db).output, testing::Not(testing::HasSubstr("en-001")));
}

TEST(Program, TryAnswersOneLinePerRequest) {
    TestSupport::TemporaryFolder folder;
    // The broken second line sits between two good ones to show that it gets an error of its own
    // and the lines after it are still answered.
    WriteFileAtomically(folder / "requests",
                        R"({"locale":"en_US","text":"Crème  Brûlée"})" "\n"
                        "oops\n"
                        R"({"locale":"en_US","answers":["Cat","Dog","Fish","Hamster","Guinea pig","Bird","Rabbit"],"guess":"cats"})" "\n");
    const Outcome outcome = RunProgram("try < " + Quoted(folder / "requests"));
    EXPECT_EQ(outcome.exitCode, 0);
    // Normalising drops accents, case and spaces. The guess cats matches Cat, the answer at index
    // 0, by the plural rule.
    EXPECT_EQ(outcome.output, R"({"normalized":"cremebrulee"})" "\n"
                              R"({"error":"the line is not valid JSON"})" "\n"
                              R"({"index":0,"rule":"plural"})" "\n");
}

TEST(Program, TryWithTheStoreJudgesItsLevelsAndGoesOnPastAnUnknownOne) {
    Workspace workspace;
    // The requests below depend on this import, so the test stops here if it fails.
    ASSERT_EQ(RunProgram("import --db " + Quoted(workspace.db) + " --content-key-file " + Quoted(workspace.key) + " " +
                         Quoted(workspace.pack))
                  .exitCode,
              0);
    // The unknown id comes first, so the two answers after it prove that the program went on.
    WriteFileAtomically(workspace.folder / "requests",
                        R"({"level":"en-404","locale":"en_US","guess":"nap"})" "\n"
                        R"({"level":"en-001","locale":"en_GB","guess":"Watching TV"})" "\n"
                        R"({"level":"en-002","locale":"en_GB","guess":"cats"})" "\n");
    const Outcome outcome =
        RunProgram("try --db " + Quoted(workspace.db) + " < " + Quoted(workspace.folder / "requests"));
    EXPECT_EQ(outcome.exitCode, 0);
    // A guess that matches nothing is a normal result with index -1, not an error. With a level
    // from the store, a match also names the answer, which the request that brought its own
    // answers did not get.
    EXPECT_EQ(outcome.output, R"({"error":"no level has the id en-404"})" "\n"
                              R"({"index":-1,"rule":"none"})" "\n"
                              R"({"index":1,"rule":"plural","answer":"Cat"})" "\n");
}

}  // namespace

// The levelserver program: import level packs, serve them, try how guesses match, and report what
// players did with each level.
#include "level_server.h"
#include "level_store.h"
#include "pack_import.h"
#include "secret_file.h"
#include "stats_report.h"
#include "try_tool.h"

#include "platform/base/log.h"

// GCC's null-dereference analysis misfires inside CLI11's own string helpers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using LevelServer::LevelStore;

// The "imported" lines come from what ImportPacks returns, and it returns only once the store has
// taken all the packs, so a failed import prints none of them.
int RunImport(const std::filesystem::path& db, const std::filesystem::path& keyFile,
              const std::vector<std::filesystem::path>& packs) {
    const std::string key = LevelServer::ReadContentKeyFile(keyFile);
    LevelStore store(db);
    for (const auto& pack : LevelServer::ImportPacks(store, packs, key)) {
        std::cout << "imported " << pack.levels << " levels for " << pack.name << '\n';
    }
    return 0;
}

// SIGINT and SIGTERM are taken by one waiting thread rather than a handler, so stopping the server
// happens outside signal context.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

int RunServe(const std::filesystem::path& db, const std::filesystem::path& tokenFile,
             const std::string& host, int port, const std::optional<std::filesystem::path>& staticRoot) {
    LevelServer::ServerOptions options;
    options.token = LevelServer::ReadTokenFile(tokenFile);
    options.staticRoot = staticRoot;
    LevelStore store(db);
    // An empty database only earns a warning; the server starts all the same.
    if (store.AllLevels().empty()) {
        Platform::Log::Warning("the database holds no levels yet: import level packs first");
    }

    // The signals are blocked before the server and the stopper thread are created, because a new
    // thread inherits its creator's mask. A thread that left SIGTERM unblocked could receive it
    // with the default action, which ends the process at once.
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    LevelServer::Server server(store, options);
    // With port 0 the real port is known only from Bind's result, so that is what gets printed.
    // std::endl flushes the line before Listen blocks, so a script reading a pipe can learn the
    // port.
    const int bound = server.Bind(host, port);
    std::cout << "listening on " << host << ":" << bound << std::endl;

    // A blocked signal stays pending until sigwait takes it, so one that arrives before this
    // thread runs is not lost. The server is captured by reference, so the thread has to be joined
    // before RunServe returns.
    std::thread stopper([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    });
    server.Listen();
    // Wakes the stopper when the loop ended on its own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // If a signal already ended the stopper, its handle stays valid until this join; otherwise the
    // SIGTERM above releases its sigwait, and Stop is called after Listen has returned.
    stopper.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The reference level server of Word Survey"};
    app.require_subcommand(1);

    // The import, serve and stats options all write to this one variable, which works because
    // exactly one subcommand can be given.
    std::filesystem::path db;
    std::filesystem::path keyFile;
    std::vector<std::filesystem::path> packs;
    CLI::App* import = app.add_subcommand("import", "Import level packs, each replacing the levels of its language and region");
    import->add_option("--db", db, "The database file")->required();
    import->add_option("--content-key-file", keyFile, "File holding the content key (32 hex digits)")
        ->required()->check(CLI::ExistingFile);
    import->add_option("packs", packs, "Level pack files (JSON)")->required()->check(CLI::ExistingFile);

    std::filesystem::path tokenFile;
    std::string host = "127.0.0.1";
    int port = 0;
    std::optional<std::filesystem::path> staticRoot;
    CLI::App* serve = app.add_subcommand("serve", "Serve the levels and the static files");
    serve->add_option("--db", db, "The database file")->required();
    serve->add_option("--token-file", tokenFile, "File holding the bearer token")
        ->required()->check(CLI::ExistingFile);
    serve->add_option("--host", host, "Address to listen on")->capture_default_str();
    serve->add_option("--port", port, "Port to listen on; 0 picks a free one")
        ->capture_default_str()->check(CLI::Range(0, 65535));
    serve->add_option("--static", staticRoot, "Folder served under /static/")->check(CLI::ExistingDirectory);

    std::optional<std::filesystem::path> tryDb;
    CLI::App* tryTool = app.add_subcommand(
        "try", "Read JSON lines on standard input and show how texts normalise and guesses match");
    tryTool->add_option("--db", tryDb, "The database file, for lines that name a level")->check(CLI::ExistingFile);

    bool asJson = false;
    CLI::App* stats = app.add_subcommand("stats", "Plays, votes and the unmatched guesses of each level");
    // Unlike for import and serve, the file must already exist when the command line is parsed.
    stats->add_option("--db", db, "The database file")->required()->check(CLI::ExistingFile);
    stats->add_flag("--json", asJson, "Write JSON instead of a table");

    // On a bad command line or --help this macro returns from main itself, so the code below sees
    // only options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    try {
        if (import->parsed()) {
            return RunImport(db, keyFile, packs);
        }
        if (serve->parsed()) {
            return RunServe(db, tokenFile, host, port, staticRoot);
        }
        if (tryTool->parsed()) {
            // A LevelStore holds a mutex and cannot be moved, so it is built in place. Without
            // --db it stays empty and the tool is given a null pointer.
            std::optional<LevelStore> store;
            if (tryDb) {
                store.emplace(*tryDb);
            }
            LevelServer::RunTryTool(std::cin, std::cout, store ? &*store : nullptr);
            return 0;
        }
        // One subcommand is required and the other three have returned, so this is stats.
        LevelStore store(db);
        LevelServer::WriteStats(LevelServer::CollectStats(store), asJson, std::cout);
        return 0;
    } catch (const std::exception& error) {
        // Errors go to standard error, which keeps them out of JSON that is redirected from
        // standard output.
        std::cerr << "levelserver: " << error.what() << '\n';
        return 1;
    }
}

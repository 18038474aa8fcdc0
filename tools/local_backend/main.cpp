// A stand-in for a monument maker's backend, for development and tests. See docs/backend.md.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include <pthread.h>
#include <sodium.h>

#include "Backend.h"

namespace {

using velmora::backend::Settings;

// The text is printed as it stands. The defaults it quotes are typed in by hand, so a change to
// them in Settings, or a new branch in Parse, needs an edit here as well.
constexpr const char* kHelp = R"(Usage: velmora_local_backend --data DIR [options]

A stand-in for a monument maker's backend, for development and tests only. It is never meant for
production: its sign-in pages let anybody in as anybody, and it listens on loopback only.

It serves the REST API that the app speaks (sign-in, tokens, the access record, saved designs and
their thumbnails, account deletion) and plain pages in place of Google's and Apple's sign-in pages.
Its mail relay (POST /mail/send) writes each inquiry as an .eml file into DIR/mail, and its inquiry
endpoint (POST /inquiries) keeps each record as a JSON file in DIR/inquiries.
The first line it prints is the address it listens on. At the first start it makes a demo user,
prints its password once and keeps only a hash of it.

Options:
  --data DIR             keep the data in DIR/local_backend.sqlite3, between runs (needed)
  --port N               listen on port N; 0, the default, takes a free one
  --host HOST            127.0.0.1 (the default), localhost or ::1; any other address is refused
  --access-ttl SECONDS   lifetime of an access token (default 900)
  --refresh-ttl SECONDS  lifetime of a refresh token (default 2592000, 30 days)
  --google-client-id ID  let the Google page serve only this client id (default: any)
  --deep-link URL        the app's deep link that ends an Apple sign-in (default entitlements://auth)
  --new-demo-password    give the demo user a new password and print it
  --no-demo-user         make no demo user
  --inquiry-authorization VALUE  let the inquiry endpoint take only records with this Authorization header
  --content DIR          host the packed content in DIR under /content/ (default: the sample company's)
  --logo FILE            serve the demo company's logo at /media/logo.png (default: the sample company's)
  --test-control         answer the test control under /__test/ (faults, seeded users, the clock)
  --help                 show this
)";

// Gives the exit status back so that main can write `return Refuse(...)`. Status 2 means that the
// program would not start as asked; 1 is kept for a failure once the real work has begun.
int Refuse(const std::string& message) {
    std::cerr << "velmora_local_backend: " << message << "\nTry --help." << std::endl;
    return 2;
}

/// Throws std::invalid_argument on a mistake.
void Parse(int argc, char** argv, Settings& settings, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Takes the next argument and moves the loop's own `i` on to it, so the loop goes on
        // behind the value: for `--port 8080` at 1, `i` becomes 2 here and 3 in the loop. The
        // argument is taken as it is, even if it starts with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(option + " needs a value");
            return argv[++i];
        };
        // std::stoi throws invalid_argument when there is no digit and out_of_range when the
        // number does not fit an int. main catches std::exception, so both end in Refuse.
        auto number = [&]() {
            const std::string text = value();
            size_t end = 0;
            const int parsed = std::stoi(text, &end);
            // stoi stops at the first character that is no digit: "80x" gives 80 with `end` at 2
            // while the size is 3, and is refused. Zero passes, since --port 0 has a meaning.
            if (end != text.size() || parsed < 0) throw std::invalid_argument(option + " needs a whole number");
            return parsed;
        };
        if (option == "--help" || option == "-h")
            help = true;
        else if (option == "--data")
            settings.data = value();
        else if (option == "--port")
            settings.port = number();
        else if (option == "--host")
            settings.host = value();
        else if (option == "--access-ttl")
            settings.accessTtl = number();
        else if (option == "--refresh-ttl")
            settings.refreshTtl = number();
        else if (option == "--google-client-id")
            settings.googleClientId = value();
        else if (option == "--deep-link")
            settings.deepLink = value();
        else if (option == "--new-demo-password")
            settings.newDemoPassword = true;
        else if (option == "--no-demo-user")
            settings.demoUser = false;
        else if (option == "--inquiry-authorization")
            settings.inquiryAuthorization = value();
        else if (option == "--content")
            settings.content = value();
        else if (option == "--logo")
            settings.logo = value();
        else if (option == "--test-control")
            settings.testControl = true;
        else
            throw std::invalid_argument("unknown option " + option);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    // The sample content and logo are set before Parse, so that --content and --logo can replace
    // them.
    settings.content = VELMORA_SAMPLE_CONTENT;
    settings.logo = VELMORA_SAMPLE_LOGO;
    bool help = false;
    try {
        Parse(argc, argv, settings, help);
    } catch (const std::exception& error) {
        return Refuse(error.what());
    }
    // Help comes after the whole command line is read but before --data is asked for. So --help
    // works alone, while a mistake elsewhere on the line still wins over it.
    if (help) {
        std::cout << kHelp;
        return 0;
    }
    if (settings.data.empty()) return Refuse("--data DIR is needed");
    // Checked before any directory or socket is made, so a refused host leaves nothing behind.
    if (!velmora::backend::IsLoopbackHost(settings.host)) {
        return Refuse("refusing to listen on " + settings.host + ": the local backend listens on loopback only");
    }
    // Zero means started and 1 means started before; only a negative result is a failure.
    if (sodium_init() < 0) return Refuse("libsodium cannot start");

    // SIGINT and SIGTERM are waited for on a thread of their own, so that the server stops between requests.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before this function starts a thread, because a new thread inherits the mask. A
    // thread with the signals unblocked could receive one and end the process at once, and sigwait
    // needs them blocked.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A client that hangs up early then makes a write fail with an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        std::filesystem::create_directories(settings.data);
        // The directory must exist before the database file can be made in it. The store is
        // declared before the backend and so is destroyed after it.
        velmora::backend::Store store(settings.data / "local_backend.sqlite3");
        velmora::backend::Backend backend(settings, store);
        const int port = backend.Bind();
        // An IPv6 address needs brackets in a URL, or its colons would run into the one before the
        // port.
        const std::string host = settings.host == "::1" ? "[::1]" : settings.host;
        // std::endl flushes, so a program that reads this line through a pipe gets the address
        // without delay. The port comes from Bind, since the settings may only say 0.
        std::cout << "Listening on http://" << host << ':' << port << std::endl;
        if (settings.demoUser) {
            if (const auto demo = backend.EnsureDemoUser()) {
                std::cout << "Demo user " << demo->first << ", password " << demo->second
                          << " (shown only now; --new-demo-password makes another)" << std::endl;
            }
        }
        // The signal set is copied, but the backend is held by reference, which holds as long as
        // main stays inside Run.
        std::thread([&backend, signals] {
            int received = 0;
            sigwait(&signals, &received);
            backend.Stop();
            // The server waits for idle keep-alive connections for seconds; every answer is in the database
            // already, so the process need not wait with it.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Ends the process without destructors or a flush of the streams; what was printed
            // above has been flushed already. If Run returns during the pause, main ends first,
            // with status 0 as well.
            std::_Exit(0);
        }).detach();
        backend.Run();
    } catch (const std::exception& error) {
        std::cerr << "velmora_local_backend: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}

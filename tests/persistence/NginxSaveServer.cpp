/*
 * Provides the servers that the networking tests talk to, all on the loopback address.
 * NginxSaveServer runs a real nginx with the deployed server block, changed only in its port and
 * folders: the constructor writes the configuration, forks, and waits until its own nginx accepts
 * connections, taking another port when the first was snatched away. The destructor stops the
 * process and waits for it. SilentServer is only a listening socket, for tests of timeouts.
 */
#include "persistence/NginxSaveServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/io/AtomicFile.h"

namespace twinless::testsupport {

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binding to port 0 lets the kernel choose a free port, which getsockname then reports through
// `port`. The caller must close the returned descriptor; SOCK_CLOEXEC keeps it from passing to a
// forked nginx.
int BoundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in address = Loopback(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("no bind");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// A refused connection is the normal answer while nginx is starting, so it gives false and no
// exception.
bool Accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(port);
    bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

std::string NginxProgram() {
    for (const char* candidate : {"/usr/sbin/nginx", "/usr/local/sbin/nginx", "/usr/bin/nginx"}) {
        if (::access(candidate, X_OK) == 0) return candidate;
    }
    throw std::runtime_error("nginx is not installed (scripts/deps.sh installs nginx-light)");
}

// Throws when the pattern is not found: if the deployed file changes its wording, the test stops
// here and does not start nginx on the deployed port or folder.
std::string Replace(const std::string& text, const std::string& pattern,
                    const std::string& replacement) {
    std::regex expression(pattern);
    if (!std::regex_search(text, expression))
        throw std::runtime_error("save-server.conf has no " + pattern);
    return std::regex_replace(text, expression, replacement);
}

}  // namespace

// The port is released before it is returned, so another process can take it before the caller
// does. The nginx constructor allows for that with its retries.
int UnusedPort() {
    int port = 0;
    ::close(BoundSocket(port));
    return port;
}

NginxSaveServer::NginxSaveServer() {
    const std::filesystem::path root = folder.path;
    saves = root / "saves";
    std::filesystem::create_directories(saves);
    std::filesystem::create_directories(root / "incoming");
    // nginx creates its own proxy, fastcgi, uwsgi and scgi folders below this one, but not the
    // parent, which must exist before it starts.
    std::filesystem::create_directories(root / "temp");
    for (int attempt = 0;; ++attempt) {
        bool started = true;
        port = UnusedPort();

        // The deployed server block, moved to this port and folder.
        std::string server = ReadWholeFile(std::filesystem::path(TWINLESS_SOURCE_DIR) /
                                           "deploy/nginx/save-server.conf");
        server =
            Replace(server, R"(listen\s+[^;]+;)", "listen 127.0.0.1:" + std::to_string(port) + ";");
        // `\b` keeps longer names that end in the same word, such as document_root, from matching.
        server = Replace(server, R"(\broot\s+[^;]+;)", "root " + saves.string() + ";");
        server = Replace(server, R"(client_body_temp_path\s+[^;]+;)",
                         "client_body_temp_path " + (root / "incoming").string() + ";");
        WriteFileAtomically(root / "save-server.conf", server);

        std::ostringstream main;
        // Run as root, nginx would hand its workers to an unprivileged user that cannot enter this
        // owner-only folder; keep them as the same user. As anyone else the workers stay that user.
        if (::geteuid() == 0) {
            const passwd* user = ::getpwuid(::geteuid());
            main << "user " << (user ? user->pw_name : "root") << ";\n";
        }
        const std::string temp = (root / "temp").string();
        main << "worker_processes 1;\n"
             << "pid " << (root / "nginx.pid").string() << ";\n"
             << "error_log " << (root / "error.log").string() << " warn;\n"
             << "events { worker_connections 64; }\n"
             << "http {\n"
             << "  access_log off;\n"
             << "  proxy_temp_path " << temp << "/proxy; fastcgi_temp_path " << temp
             << "/fastcgi;\n"
             << "  uwsgi_temp_path " << temp << "/uwsgi; scgi_temp_path " << temp << "/scgi;\n"
             << "  include " << (root / "save-server.conf").string() << ";\n"
             << "}\n";
        WriteFileAtomically(root / "nginx.conf", main.str());

        // These strings are made before the fork and outlive it, because the child's argument list
        // only points into them.
        const std::string program = NginxProgram();
        const std::string prefix = root.string() + "/";
        const std::string conf = (root / "nginx.conf").string();
        const std::string errors = (root / "error.log").string();
        pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot fork");
        if (pid == 0) {
            // "daemon off;" keeps nginx the direct child, so `pid` is the process to signal and
            // wait for. If execv returns, _exit ends the child without running the destructors and
            // exit handlers copied from the test.
            std::vector<const char*> argv{program.c_str(), "-p",   prefix.c_str(), "-c",
                                          conf.c_str(),    "-e",   errors.c_str(), "-g",
                                          "daemon off;",   nullptr};
            ::execv(program.c_str(), const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Tests running side by side can be handed the same unused port: the nginx that loses the
        // race exits, and another's would answer on it. Ours listens once it has written its pid
        // file.
        const std::filesystem::path pidFile = root / "nginx.pid";
        while (!std::filesystem::exists(pidFile) || !Accepts(port)) {
            int status = 0;
            // With WNOHANG this returns `pid` only if nginx has already exited, so a failed start
            // is noticed within about 10 ms and not after the whole deadline.
            if (::waitpid(pid, &status, WNOHANG) == pid ||
                std::chrono::steady_clock::now() > deadline) {
                std::string log;
                // nginx may have ended before it made a log. The text then stays empty, and the
                // exception below reports the failed start without it.
                try {
                    log = ReadWholeFile(errors);
                } catch (...) {
                }
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                pid = -1;
                // Only a port clash is worth another try. Attempts count from 0, so the first four
                // clashes lead to a new port and a fifth one throws.
                if (log.find("Address already in use") != std::string::npos && attempt < 4) {
                    started = false;
                    break;
                }
                throw std::runtime_error("nginx did not start: " + log);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (started) break;
        // Otherwise the clash noted by this attempt could be read as the reason for a different
        // failure in the next.
        std::filesystem::remove(root / "error.log");
    }
}

NginxSaveServer::~NginxSaveServer() {
    // The check matters because kill() with 0 or a negative number addresses a group of processes,
    // or all it may signal, and not a single one.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // Waiting makes sure that nginx is gone before the folder, a member destroyed after this body,
    // and leaves no zombie behind.
    int status = 0;
    ::waitpid(pid, &status, 0);
}

std::string NginxSaveServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

std::string NginxSaveServer::BaseAddress(const std::string& key) const {
    return Address() + "/saves/" + key;
}

// `{0}` is left in for the client, which puts in the document's name: gameData becomes
// gameData.php.
std::string NginxSaveServer::LocationUrl(const std::string& key) const {
    return BaseAddress(key) + "/{0}.php";
}

void NginxSaveServer::Store(const std::string& name, const std::string& text,
                            const std::string& key) const {
    // Writes to the disk without asking nginx, so no precondition applies and the change looks to
    // a device like one made elsewhere. A key that has stored nothing yet has no folder, so that
    // is made first.
    std::filesystem::create_directories(StoredFile(name, key).parent_path());
    WriteFileAtomically(StoredFile(name, key), text);
}

SilentServer::SilentServer() {
    socket = BoundSocket(port);
    // Nothing here calls accept. The kernel still completes up to about 16 connections by itself,
    // so a client connects, sends its request and waits for an answer that does not come.
    if (::listen(socket, 16) != 0) throw std::runtime_error("no listen");
}

SilentServer::~SilentServer() {
    ::close(socket);
}

std::string SilentServer::LocationUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/{0}.php";
}

}  // namespace twinless::testsupport

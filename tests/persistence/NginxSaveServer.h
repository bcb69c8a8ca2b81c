#pragma once
// A real nginx serving deploy/nginx/save-server.conf on 127.0.0.1 and a free port, in a temporary
// folder of its own; stopped and removed with the object.
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "persistence/TempDirectory.h"

namespace twinless::testsupport {

class NginxSaveServer {
  public:
    NginxSaveServer();
    ~NginxSaveServer();
    NginxSaveServer(const NginxSaveServer&) = delete;
    NginxSaveServer& operator=(const NginxSaveServer&) = delete;

    // A player's key, for tests that need only one player.
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

    // "http://127.0.0.1:PORT", the server as a player names it.
    std::string Address() const;
    // "http://127.0.0.1:PORT/saves/KEY": the base address of one player's documents.
    std::string BaseAddress(const std::string& key = kKey) const;
    // BaseAddress + "/{0}.php", the back-end's locationURL.
    std::string LocationUrl(const std::string& key = kKey) const;
    // Where a PUT of /saves/KEY/NAME.php lands.
    std::filesystem::path StoredFile(const std::string& name, const std::string& key = kKey) const {
        return saves / "saves" / key / (name + ".php");
    }
    // Stores a document's text as a PUT would.
    void Store(const std::string& name, const std::string& text,
               const std::string& key = kKey) const;

  private:
    TempDirectory folder;
    std::filesystem::path saves;
    int port = 0;
    pid_t pid = -1;
};

// A port on 127.0.0.1 on which nothing listens (free a moment ago).
int UnusedPort();

// A socket that takes connections into its backlog and never answers them.
class SilentServer {
  public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string LocationUrl() const;

  private:
    int socket = -1;
    int port = 0;
};

}  // namespace twinless::testsupport

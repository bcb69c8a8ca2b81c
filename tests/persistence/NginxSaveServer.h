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

    // "http://127.0.0.1:PORT/{0}.php", the back-end's locationURL.
    std::string LocationUrl() const;
    // Where a PUT of /NAME.php lands.
    std::filesystem::path StoredFile(const std::string& name) const { return saves / (name + ".php"); }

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

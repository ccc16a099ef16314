#include "platform/desktop/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "base/Log.h"

extern char** environ;

namespace ovandrel {

bool SystemBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        logs::warning("Refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    std::string program = opener_;
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        logs::warning("Cannot start {} to open a web page: {}", opener_, std::strerror(failed));
        return false;
    }
    // The opener ends on its own once the browser has the page; someone must collect its exit.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    logs::info("Opened {} in the browser", url);
    return true;
}

}  // namespace ovandrel

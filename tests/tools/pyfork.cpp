// velmo_pyfork SCRIPT [ARGS...]: what /usr/bin/python3 SCRIPT ARGS... does,
// run by a fork of tests/tools/pyfork_server.py when VELMO_PYFORK names its
// socket (Python started and fontTools imported once a lane instead of once
// a run). The fork gets this process's standard input, output and error,
// working folder, environment and arguments; this process ends with the
// run's exit status. Where no server answers, or it declines the run, this
// process becomes /usr/bin/python3 with the same arguments, so a test that
// calls it runs the same anywhere.
//
// A run that ends without a status (its fork was killed) ends this process
// with status 1 and a line on standard error.
//
// Small and built without the sanitizers (tests/CMakeLists.txt): it starts
// once a Python run.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

extern char **environ;

namespace {

const char kPython[] = "/usr/bin/python3";

[[noreturn]] void python(char **argv)
{
    argv[0] = const_cast<char *>(kPython);
    execv(kPython, argv);
    fprintf(stderr, "velmo_pyfork: cannot run %s: %s\n", kPython, strerror(errno));
    _exit(127);
}

void put(std::string &body, const char *s)
{
    body.append(s);
    body.push_back('\0');
}

bool readAll(int fd, void *buf, size_t n)
{
    char *p = static_cast<char *>(buf);
    while (n) {
        const ssize_t r = read(fd, p, n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const char *path = getenv("VELMO_PYFORK");
    if (!path || !*path || argc < 2 || argv[1][0] == '-')
        python(argv);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (strlen(path) >= sizeof addr.sun_path)
        python(argv);
    strcpy(addr.sun_path, path);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0 || connect(s, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        if (s >= 0)
            close(s);
        python(argv);
    }
    char folder[8192];
    if (!getcwd(folder, sizeof folder)) {
        close(s);
        python(argv);
    }
    std::string body;
    put(body, "velmo-pyfork-1");
    put(body, std::to_string(argc - 1).c_str());
    for (int i = 1; i < argc; ++i)
        put(body, argv[i]);
    put(body, folder);
    size_t envc = 0;
    for (char **e = environ; *e; ++e)
        ++envc;
    put(body, std::to_string(envc).c_str());
    for (char **e = environ; *e; ++e)
        put(body, *e);
    const uint32_t length = uint32_t(body.size());
    std::string message(4, '\0');
    for (int i = 0; i < 4; ++i)
        message[size_t(i)] = char((length >> (8 * i)) & 0xFF);
    message += body;

    // The first part carries the three descriptors.
    int fds[3] = {0, 1, 2};
    char control[CMSG_SPACE(sizeof fds)];
    memset(control, 0, sizeof control);
    iovec iov{const_cast<char *>(message.data()), message.size()};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr *c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof fds);
    memcpy(CMSG_DATA(c), fds, sizeof fds);
    ssize_t sent = sendmsg(s, &msg, MSG_NOSIGNAL);
    if (sent <= 0) {
        close(s);
        python(argv);
    }
    size_t done = size_t(sent);
    while (done < message.size()) {
        const ssize_t w = send(s, message.data() + done, message.size() - done, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            close(s);
            python(argv);
        }
        done += size_t(w);
    }
    char answer = 0;
    if (!readAll(s, &answer, 1) || answer != 'R') {
        close(s);
        python(argv); // declined, or no answer: nothing ran
    }
    unsigned char status[4];
    if (!readAll(s, status, sizeof status)) {
        fprintf(stderr, "velmo_pyfork: the run of %s ended without a status\n", argv[1]);
        return 1;
    }
    const int32_t code = int32_t(uint32_t(status[0]) | uint32_t(status[1]) << 8 | uint32_t(status[2]) << 16 |
                                 uint32_t(status[3]) << 24);
    return code & 0xFF;
}

#pragma once
// A real WebDAV server for the client's tests: Apache httpd with mod_dav_fs, Basic authentication
// ("alice", "s3cret") and TLS from a test CA made on the spot, on free loopback ports of its own:
//   https  127.0.0.1:https_port  the connection's origin (DAV root /dav)
//   http   127.0.0.1:http_port   the same content over plain HTTP
//   https  127.0.0.2:other_port  "another host"          } both log every request with its
//   https  127.0.0.1:spy_port    "another port"          } Authorization header to spy.log
// mod_alias gives redirects (same origin, off the origin, a chain of five, one out of the folder
// asked for) and "/dav/busy" a 503.
// start() makes its folder under /tmp and starts the server; stop() ends it and removes the folder.
// No test framework here: GoogleTest programs get it through tests/dav_server.hpp, and the page's
// tests through tools/connector_stdio.
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace dav_testing {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const fs::path& p, const std::string& content) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

// Runs a program with its arguments (no shell), output to `log`; true when it exits 0.
inline bool run(std::initializer_list<std::string> args, const fs::path& log) {
  std::vector<std::string> owned(args);
  std::vector<char*> argv;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A loopback port that was free a moment ago.
inline int free_port(const char* address) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  inet_pton(AF_INET, address, &a.sin_addr);
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  close(fd);
  return port;
}

inline bool accepts_connections(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

// A loopback listener that takes connections (through the kernel's backlog) and never answers.
class SilentListener {
 public:
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    socklen_t len = sizeof a;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 8) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
      port_ = ntohs(a.sin_port);
  }
  ~SilentListener() { close(fd_); }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class DavServer {
 public:
  fs::path root;
  int https_port = 0, http_port = 0, other_port = 0, spy_port = 0;
  std::string failure;  // why the server did not start

  std::string https_base() const { return "https://127.0.0.1:" + std::to_string(https_port) + "/dav"; }
  std::string http_base() const { return "http://127.0.0.1:" + std::to_string(http_port) + "/dav"; }
  std::string ca_file() const { return (root / "pki/ca.crt").string(); }
  fs::path data() const { return root / "data/dav"; }
  // Every request line each vhost logged.
  std::string access_log() const { return read_file(root / "logs/access.log"); }
  std::string spy_log() const { return read_file(root / "logs/spy.log"); }
  // Apache writes a request's log line after its response: waits (2 s at most) until `log` holds
  // `needle`, and gives the log as it then is.
  static std::string wait_for(std::string_view needle, std::string (DavServer::*log)() const, const DavServer& s) {
    std::string text = (s.*log)();
    for (int i = 0; i < 200 && text.find(needle) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      text = (s.*log)();
    }
    return text;
  }

  bool start() {
    char dir[] = "/tmp/velkora-dav-XXXXXX";
    if (!mkdtemp(dir)) return fail("mkdtemp failed");
    root = dir;
    chmod(dir, 0755);  // the children run as www-data
    for (const char* sub : {"conf", "data/dav", "var", "run", "logs", "pki"}) fs::create_directories(root / sub);
    if (!make_pki()) return fail("openssl failed: " + read_file(root / "logs/setup.log"));
    if (!run({"htpasswd", "-cbB", (root / "conf/htpasswd").string(), "alice", "s3cret"}, root / "logs/setup.log"))
      return fail("htpasswd failed: " + read_file(root / "logs/setup.log"));
    fill_data();
    const passwd* www = geteuid() == 0 ? getpwnam("www-data") : nullptr;
    if (www) {
      for (const auto& entry : fs::recursive_directory_iterator(root / "data"))
        (void)!chown(entry.path().c_str(), www->pw_uid, www->pw_gid);
      for (const char* p : {"data", "var"}) (void)!chown((root / p).c_str(), www->pw_uid, www->pw_gid);
      (void)!chown((root / "conf/htpasswd").c_str(), 0, www->pw_gid);
      chmod((root / "conf/htpasswd").c_str(), 0640);
    }
    // Ports are chosen free, but another program may take one first: try again with new ones.
    for (int attempt = 0; attempt < 3; ++attempt) {
      https_port = free_port("127.0.0.1");
      http_port = free_port("127.0.0.1");
      spy_port = free_port("127.0.0.1");
      other_port = free_port("127.0.0.2");
      write_file(root / "conf/httpd.conf", config(www != nullptr));
      if (launch()) return true;
    }
    return fail("apache2 did not start: " + read_file(root / "logs/error.log") + read_file(root / "logs/stdout.log"));
  }

  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    if (!root.empty()) {
      std::error_code ec;
      fs::remove_all(root, ec);
    }
  }

 private:
  pid_t pid_ = -1;

  bool fail(std::string why) {
    failure = std::move(why);
    return false;
  }

  bool make_pki() {
    const fs::path pki = root / "pki";
    const fs::path log = root / "logs/setup.log";
    auto p = [&](const char* name) { return (pki / name).string(); };
    write_file(pki / "server.ext",
               "subjectAltName=IP:127.0.0.1,IP:127.0.0.2\nbasicConstraints=CA:FALSE\n"
               "keyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
    return run({"openssl",
                "req",
                "-x509",
                "-newkey",
                "ec",
                "-pkeyopt",
                "ec_paramgen_curve:prime256v1",
                "-nodes",
                "-keyout",
                p("ca.key"),
                "-out",
                p("ca.crt"),
                "-days",
                "2",
                "-subj",
                "/CN=Velkora Test CA",
                "-addext",
                "basicConstraints=critical,CA:TRUE",
                "-addext",
                "keyUsage=critical,keyCertSign,cRLSign"},
               log) &&
           run({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                p("server.key"), "-out", p("server.csr"), "-subj", "/CN=127.0.0.1"},
               log) &&
           run({"openssl", "x509", "-req", "-in", p("server.csr"), "-CA", p("ca.crt"), "-CAkey", p("ca.key"),
                "-CAcreateserial", "-out", p("server.crt"), "-days", "2", "-extfile", p("server.ext")},
               log);
  }

  void fill_data() {
    const fs::path d = data();
    write_file(d / "docs/a.txt", "hello");
    write_file(d / "docs/Q1 report/plan+final.pptx", "deck");
    write_file(d / "plain.txt", "plain text");
    write_file(d / "hop5", "end of the chain");
    write_file(d / "big.bin", std::string(4096, 'x'));
    for (int i = 0; i < 20; ++i) write_file(d / "many" / ("file-" + std::to_string(i) + ".txt"), "x");
  }

  std::string config(bool as_root) const {
    const std::string r = root.string();
    const std::string host = "127.0.0.1:" + std::to_string(https_port);
    std::ostringstream c;
    c << "ServerRoot \"" << r << "\"\nServerName 127.0.0.1\nPidFile run/httpd.pid\nDefaultRuntimeDir run\n"
      << "Mutex file:run default\nErrorLog logs/error.log\nLogLevel warn\n";
    if (as_root) c << "User www-data\nGroup www-data\n";
    for (const char* m : {"mpm_event", "authn_core", "authn_file", "authz_core", "authz_user", "auth_basic", "dav",
                          "dav_fs", "mime", "ssl", "socache_shmcb", "alias"})
      c << "LoadModule " << m << "_module /usr/lib/apache2/modules/mod_" << m << ".so\n";
    c << "StartServers 1\nServerLimit 1\nThreadsPerChild 16\nMaxRequestWorkers 16\n"
      << "TypesConfig /etc/mime.types\n"
      << "LogFormat \"%h %u \\\"%r\\\" %>s %b\" short\n"
      << "LogFormat \"%h \\\"%r\\\" %>s \\\"%{Authorization}i\\\"\" spy\n"
      << "CustomLog logs/access.log short\n"
      << "Listen 127.0.0.1:" << https_port << " https\n"
      << "Listen 127.0.0.1:" << http_port << " http\n"
      << "Listen 127.0.0.2:" << other_port << " https\n"
      << "Listen 127.0.0.1:" << spy_port << " https\n"
      << "SSLSessionCache shmcb:run/ssl_scache(512000)\nSSLRandomSeed startup builtin\n"
      << "SSLCertificateFile \"" << r << "/pki/server.crt\"\nSSLCertificateKeyFile \"" << r << "/pki/server.key\"\n"
      << "DAVLockDB var/DAVLock\nDocumentRoot \"" << r << "/data\"\n"
      << "<Directory />\n  Require all denied\n  AllowOverride None\n</Directory>\n"
      << "<Directory \"" << r << "/data\">\n  Dav On\n  AuthType Basic\n  AuthName \"velkora-dav\"\n"
      << "  AuthBasicProvider file\n  AuthUserFile \"" << r << "/conf/htpasswd\"\n  Require valid-user\n</Directory>\n"
      << "RedirectMatch 301 ^/dav/moved$ https://" << host << "/dav/docs/\n"
      << "RedirectMatch 301 ^/dav/elsewhere/ https://" << host << "/dav/plain.txt\n"
      << "RedirectMatch 301 ^/dav/put-moved$ https://" << host << "/dav/put-landing.txt\n"
      << "RedirectMatch 301 ^/dav/to-host$ https://127.0.0.2:" << other_port << "/dav/landing-host\n"
      << "RedirectMatch 301 ^/dav/to-port$ https://127.0.0.1:" << spy_port << "/dav/landing-port\n"
      << "RedirectMatch 301 ^/dav/to-http$ http://127.0.0.1:" << http_port << "/dav/landing-http\n"
      << "RedirectMatch 301 ^/dav/to-https$ https://" << host << "/dav/landing-https\n"
      << "RedirectMatch 302 ^/dav/with-user$ https://alice:s3cret@" << host << "/dav/landing-user\n";
    for (int i = 0; i < 5; ++i)
      c << "RedirectMatch 301 ^/dav/hop" << i << "$ https://" << host << "/dav/hop" << i + 1 << "\n";
    c << "Redirect 503 /dav/busy\n"
      << "<VirtualHost 127.0.0.1:" << https_port << ">\n  SSLEngine on\n</VirtualHost>\n"
      << "<VirtualHost 127.0.0.1:" << http_port << ">\n</VirtualHost>\n";
    for (const std::string& spy : {"127.0.0.2:" + std::to_string(other_port), "127.0.0.1:" + std::to_string(spy_port)})
      c << "<VirtualHost " << spy << ">\n  SSLEngine on\n  CustomLog logs/spy.log spy\n</VirtualHost>\n";
    return c.str();
  }

  bool launch() {
    const std::string conf = (root / "conf/httpd.conf").string();
    if (!run({"apache2", "-t", "-f", conf}, root / "logs/stdout.log")) return false;
    const std::string log = (root / "logs/stdout.log").string();
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a test program that crashed
      const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
      }
      execlp("apache2", "apache2", "-f", conf.c_str(), "-DFOREGROUND", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid_ < 0) return false;
    // Bounded wait for the listener: 10 s at most.
    for (int i = 0; i < 1000; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      if (accepts_connections(https_port)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return false;
  }
};

}  // namespace dav_testing

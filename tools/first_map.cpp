// first-map PROGRAM [ARGUMENT...]: starts PROGRAM on the X display of $DISPLAY and
// waits until it maps its first top-level window. Prints two numbers on one
// line: the microseconds from just before the start until the map, and the
// program's peak resident memory in kB half a second later (its window painted),
// then kills it. Exit status 1 when no window is mapped within 20 seconds.
// Meant for a display without a window manager (Xvfb), where a program's
// top-level windows are children of the root window.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Waits for a MapNotify on the root window; false after the deadline.
bool WaitForMap(xcb_connection_t* connection, Clock::time_point deadline) {
  pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    if (xcb_connection_has_error(connection)) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    poll(&descriptor, 1, static_cast<int>(left.count()) + 1);
  }
  return false;
}

// VmHWM of /proc/PID/status in kB, or -1.
long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    const auto first = line.find_first_of("0123456789");
    long kb = -1;
    if (first != std::string::npos) std::from_chars(line.data() + first, line.data() + line.size(), kb);
    return kb;
  }
  return -1;
}

std::string Decimal(long long value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: first-map PROGRAM [ARGUMENT...]\n", stderr);
    return 64;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fputs("first-map: cannot open the X display\n", stderr);
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  // A round trip, so that the server selects the events before the program starts.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    std::fputs("first-map: cannot start the program\n", stderr);
    return 2;
  }
  const bool mapped = WaitForMap(connection, start + std::chrono::seconds(20));
  const auto shown = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long peakKb = PeakResidentKb(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(connection);
  if (!mapped) {
    std::fputs("first-map: no window was mapped\n", stderr);
    return 1;
  }
  std::fputs((Decimal(shown.count()) + " " + Decimal(peakKb) + "\n").c_str(), stdout);
  return 0;
}

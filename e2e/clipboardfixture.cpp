// Keeps and restores the real clipboard with the program's keeper on its Win32 adapter, in a
// Wine session, and logs one line per finding for clipboard_e2e.sh: text, an image and a
// file list put back byte for byte, the marks, a newer copy left alone, a clipboard held by
// another thread, and the time a 10 MB image takes (logged, not judged).
//
//   clipboardfixture.exe --log PATH
//   clipboardfixture.exe put DIR       another program's copy of a text, an image (CF_DIB)
//                                      and a file list (CF_HDROP); the bytes each format
//                                      then reads back saved as DIR/NAME.bin
//   clipboardfixture.exe compare DIR   prints "NAME same" or "NAME different ..." for each
//                                      saved format against what the clipboard holds now;
//                                      exit 0 when all are the same, 1 otherwise
//
// put and compare let a driver script check the clipboard around another program's work.
#include <cstdint>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/desktop/clipboard_keeper.h"
#include "app/win32/win32_ports.h"
#include "fixture_log.h"

namespace {

using namespace pointseek;
using pointseek::e2e::argument;
using pointseek::e2e::logLine;

HWND g_other = nullptr;  // another program's window: it puts things on the clipboard
const char* const TestFormatName = "PointSeek E2E Format";

void put(UINT format, const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (block == nullptr) return;
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  if (SetClipboardData(format, block) == nullptr) GlobalFree(block);
}

std::string wide(const wchar_t* text, bool doubleZero = false) {
  std::wstring w(text);
  w.push_back(L'\0');
  if (doubleZero) w.push_back(L'\0');
  return std::string(reinterpret_cast<const char*>(w.data()), w.size() * sizeof(wchar_t));
}

std::string dib(int width, int height) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  h.biSizeImage = static_cast<DWORD>(row * static_cast<std::size_t>(height));
  std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
  bytes.resize(sizeof h + h.biSizeImage);
  for (std::size_t i = sizeof h; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

// A file list: its header (where the paths start, a drop point, not in the client area,
// wide paths), then the paths.
std::string fileList() {
  const DWORD header[5] = {sizeof header, 0, 0, FALSE, TRUE};
  std::string bytes(reinterpret_cast<const char*>(header), sizeof header);
  bytes += wide(L"C:\\users\\notes.txt");
  bytes += wide(L"C:\\users\\cat.png", true);
  return bytes;
}

// The data of a block format as another program reads it; "(none)" when absent.
std::string read(UINT format) {
  if (!OpenClipboard(g_other)) return "(not opened)";
  std::string out = "(none)";
  if (HANDLE h = GetClipboardData(format)) {
    if (const void* p = GlobalLock(h)) {
      out.assign(static_cast<const char*>(p), GlobalSize(h));
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return out;
}

// Bytes as a log can show them: other than printable ASCII as '.'.
std::string printable(std::string bytes) {
  for (char& c : bytes)
    if (c < 0x20 || c > 0x7e) c = '.';
  return bytes;
}

// Another program's copy: everything it held replaced.
void otherCopies(const std::vector<std::pair<UINT, std::string>>& formats) {
  if (!OpenClipboard(g_other)) {
    logLine("could not open the clipboard for the other program");
    return;
  }
  EmptyClipboard();
  for (const auto& [f, bytes] : formats) put(f, bytes);
  CloseClipboard();
}

const char* restoreName(ClipboardKeeper::Restore r) {
  switch (r) {
    case ClipboardKeeper::Restore::Done: return "done";
    case ClipboardKeeper::Restore::Moved: return "moved";
    case ClipboardKeeper::Restore::Busy: return "busy";
    case ClipboardKeeper::Restore::Failed: return "failed";
  }
  return "?";
}

std::string keptList(const KeptClipboard& kept, UINT testFormat) {
  std::vector<UINT> formats;
  for (const KeptFormat& k : kept.formats) formats.push_back(k.format);
  std::sort(formats.begin(), formats.end());
  std::string out;
  for (const UINT f : formats) {
    out += ' ';
    out += f == testFormat ? std::string("test") : std::to_string(f);
  }
  return out;
}

// Another thread opens the clipboard, holds it `ms`, and lets go.
struct Holder {
  int ms = 0;
  HANDLE opened = nullptr;
};

DWORD WINAPI holdClipboard(void* param) {
  auto* h = static_cast<Holder*>(param);
  HWND w = CreateWindowExW(0, L"STATIC", L"holder", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
  OpenClipboard(w);
  SetEvent(h->opened);
  Sleep(static_cast<DWORD>(h->ms));
  CloseClipboard();
  DestroyWindow(w);
  return 0;
}

// The keeper restores while another thread holds the clipboard open for `ms`.
ClipboardKeeper::Restore restoreWhileHeld(ClipboardKeeper& keeper, const KeptClipboard& kept,
                                          uint32_t sequence, int ms, DWORD& took) {
  Holder holder{ms, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  HANDLE thread = CreateThread(nullptr, 0, holdClipboard, &holder, 0, nullptr);
  WaitForSingleObject(holder.opened, 5000);
  const DWORD t0 = GetTickCount();
  const ClipboardKeeper::Restore r = keeper.restore(kept, sequence);
  took = GetTickCount() - t0;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  CloseHandle(holder.opened);
  return r;
}

double msSince(const LARGE_INTEGER& t0) {
  LARGE_INTEGER t1, f;
  QueryPerformanceCounter(&t1);
  QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(f.QuadPart);
}

void run(HWND program) {
  win32::Win32Clipboard clip;
  win32::Win32Input pauses;
  ClipboardKeeper keeper(clip, pauses, reinterpret_cast<ui::WindowId>(program));
  const UINT testFormat = RegisterClipboardFormatA(TestFormatName);
  const UINT exclude = RegisterClipboardFormatA(ClipboardKeeper::ExcludeFromMonitorsFormat);
  const UINT history = RegisterClipboardFormatA(ClipboardKeeper::HistoryFormat);

  // The user's clipboard: text, an image, files, a format of its program's and a private one.
  const std::string text = wide(L"\u6211\u7684 text");
  const std::string image = dib(16, 8);
  const std::string files = fileList();
  otherCopies({{CF_UNICODETEXT, text}, {CF_DIB, image}, {CF_HDROP, files}, {testFormat, "abc"},
               {CF_PRIVATEFIRST, "private"}});
  const uint32_t before = clip.sequenceNumber();
  const auto kept = keeper.keep();
  logLine("kept %d%s", kept ? 1 : 0, kept ? keptList(*kept, testFormat).c_str() : "");
  logLine("keeping moved the sequence %d", clip.sequenceNumber() != before ? 1 : 0);
  if (!kept) return;

  // The capture: the clipboard emptied, the selection copied.
  otherCopies({{CF_UNICODETEXT, wide(L"\u9009\u4e2d")}});
  const uint32_t afterCopy = clip.sequenceNumber();
  logLine("the copy moved the sequence %d", afterCopy != before ? 1 : 0);
  logLine("restore %s", restoreName(keeper.restore(*kept, afterCopy)));
  logLine("text %s", read(CF_UNICODETEXT) == text ? "same" : "different");
  logLine("image %s", read(CF_DIB) == image ? "same" : "different");
  logLine("files %s", read(CF_HDROP) == files ? "same" : "different");
  logLine("test format %s", read(testFormat) == "abc" ? "same" : "different");
  logLine("private %s", read(CF_PRIVATEFIRST).c_str());
  logLine("marks %s %s", read(exclude) == std::string(4, '\0') ? "zero" : "other",
          read(history) == std::string(4, '\0') ? "zero" : "other");
  clip.open(reinterpret_cast<ui::WindowId>(program));
  const auto ansi = clip.unicodeText(SIZE_MAX);
  clip.close();
  logLine("ansi text %s", ansi && *ansi == u"\u6211\u7684 text" ? "same" : "different");

  // The user copies something new before the restore: it stays.
  otherCopies({{CF_UNICODETEXT, wide(L"\u9009\u4e2d")}});
  const uint32_t second = clip.sequenceNumber();
  otherCopies({{CF_UNICODETEXT, wide(L"newer")}});
  logLine("restore over a newer copy %s", restoreName(keeper.restore(*kept, second)));
  logLine("newer copy %s", read(CF_UNICODETEXT) == wide(L"newer") ? "stays" : "gone");

  // Another thread holds the clipboard open: briefly, then past every try.
  DWORD took = 0;
  otherCopies({{CF_UNICODETEXT, wide(L"\u9009\u4e2d")}});
  ClipboardKeeper::Restore r = restoreWhileHeld(keeper, *kept, clip.sequenceNumber(), 150, took);
  logLine("restore while held 150 ms %s", restoreName(r));
  logLine("image after the wait %s", read(CF_DIB) == image ? "same" : "different");
  otherCopies({{CF_UNICODETEXT, wide(L"\u9009\u4e2d")}});
  r = restoreWhileHeld(keeper, *kept, clip.sequenceNumber(), 1500, took);
  logLine("restore while held 1500 ms %s after at least 500 ms %d", restoreName(r), took >= 490 ? 1 : 0);
  logLine("the selection %s", read(CF_UNICODETEXT) == wide(L"\u9009\u4e2d") ? "stays" : "gone");

  // A 10 MB image: how long keeping and restoring take (measured only).
  const std::string big = dib(2048, 1706);
  otherCopies({{CF_DIB, big}});
  LARGE_INTEGER t0;
  QueryPerformanceCounter(&t0);
  const auto keptBig = keeper.keep();
  const double keepMs = msSince(t0);
  otherCopies({{CF_UNICODETEXT, wide(L"\u9009\u4e2d")}});
  QueryPerformanceCounter(&t0);
  r = keptBig ? keeper.restore(*keptBig, clip.sequenceNumber()) : ClipboardKeeper::Restore::Failed;
  const double restoreMs = msSince(t0);
  logLine("big image %s", r == ClipboardKeeper::Restore::Done && read(CF_DIB) == big ? "same" : "different");
  logLine("timing %lu bytes in %lu formats: keep %.1f ms, restore %.1f ms",
          static_cast<unsigned long>(keptBig ? keptBig->bytes : 0),
          static_cast<unsigned long>(keptBig ? keptBig->formats.size() : 0), keepMs, restoreMs);
}

// The formats put and compare handle, and the names of their files.
struct SavedFormat {
  const char* name;
  UINT format;
};
const SavedFormat SavedFormats[] = {{"text", CF_UNICODETEXT}, {"image", CF_DIB}, {"files", CF_HDROP}};

std::string savedPath(const char* dir, const char* name) { return std::string(dir) + "\\" + name + ".bin"; }

bool writeFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::string readFile(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return "(no file)";
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

int putVerb(const char* dir) {
  otherCopies({{CF_UNICODETEXT, wide(L"\u7528\u6237\u7684 clipboard text")},
               {CF_DIB, dib(40, 30)},
               {CF_HDROP, fileList()}});
  int status = 0;
  for (const SavedFormat& s : SavedFormats) {
    const std::string bytes = read(s.format);
    const bool saved = bytes != "(none)" && bytes != "(not opened)" && writeFile(savedPath(dir, s.name), bytes);
    std::printf("put %s %s %u bytes\n", s.name, saved ? "saved" : "NOT SAVED", static_cast<unsigned>(bytes.size()));
    if (!saved) status = 1;
  }
  return status;
}

int compareVerb(const char* dir) {
  int status = 0;
  for (const SavedFormat& s : SavedFormats) {
    const std::string before = readFile(savedPath(dir, s.name));
    const std::string now = read(s.format);
    if (now == before) {
      std::printf("%s same\n", s.name);
      continue;
    }
    status = 1;
    std::printf("%s different: %u bytes now, %u before; now begins '%s'\n", s.name,
                static_cast<unsigned>(now.size()), static_cast<unsigned>(before.size()),
                printable(now.substr(0, 40)).c_str());
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && (std::strcmp(argv[1], "put") == 0 || std::strcmp(argv[1], "compare") == 0)) {
    g_other = CreateWindowExW(0, L"STATIC", L"other", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const int status = argv[1][0] == 'p' ? putVerb(argv[2]) : compareVerb(argv[2]);
    std::fflush(stdout);
    DestroyWindow(g_other);
    return status;
  }
  const char* logPath = argument(argc, argv, "--log");
  if (!pointseek::e2e::openLog(logPath, "usage: clipboardfixture --log PATH", pointseek::e2e::LineEnds::System))
    return 2;
  HWND program = CreateWindowExW(0, L"STATIC", L"program", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
  g_other = CreateWindowExW(0, L"STATIC", L"other", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
  run(program);
  DestroyWindow(g_other);
  DestroyWindow(program);
  logLine("done");
  pointseek::e2e::closeLog();
  return 0;
}

#include "text/text_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace scorby {

std::FILE* open_listed_file(const std::string& path, int& error) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = errno != 0 ? errno : ENOENT;
    return nullptr;
  }
  // The readers read whole blocks themselves; a stream buffer would only
  // copy them once more.
  std::setvbuf(file, nullptr, _IONBF, 0);
  error = 0;
  return file;
}

std::FILE* open_text_file(const std::string& path, int& error, bool& regular) {
  std::FILE* file = open_listed_file(path, error);
  if (file == nullptr) return nullptr;
  struct stat info {};
  const bool known = fstat(fileno(file), &info) == 0;
  if (known && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    error = EISDIR;
    return nullptr;
  }
  regular = known && S_ISREG(info.st_mode);
  return file;
}

}  // namespace scorby

/*
 * Opens a file by path and checks the opened handle with fstat, closing it again if it is a
 * directory; `error` is 0 on success.
 */
#include "scan/text_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace scorby {

std::FILE* open_text_file(const std::string& path, int& error) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = errno != 0 ? errno : ENOENT;
    return nullptr;
  }
  struct stat info {};
  if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    error = EISDIR;
    return nullptr;
  }
  error = 0;
  return file;
}

}  // namespace scorby

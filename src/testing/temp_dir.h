// A fresh directory under the temporary folder ($TMPDIR, else /tmp) that is
// removed with everything in it when the object goes.
#pragma once

#include <string>

namespace scorby_test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the directory.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Writes a file of these bytes (folders on the way made); returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace scorby_test

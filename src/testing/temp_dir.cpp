/*
 * Makes a uniquely named directory, writes test files into it and removes the whole tree in the
 * destructor. Errors throw while making and writing, but are ignored during removal, since a
 * destructor must not throw.
 */
#include "testing/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace scorby_test {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "scorby-test-XXXXXX").string();
  // mkdtemp() replaces the six X's in place, so `templ` then holds the real name.
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("cannot make " + templ);
  path_ = templ;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Folders a test made unreadable are made readable again to be removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  // The iterator gives a folder before it enters it, so permissions added in the loop body take
  // effect before increment() opens that folder.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       !ignored && it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file.string();
}

}  // namespace scorby_test

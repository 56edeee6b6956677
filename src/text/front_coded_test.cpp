#include "text/front_coded.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scorby {
namespace {

// Every name comes back as given, against a plain list: names that share
// much, nothing, all of one another, none at all, and long ones.
TEST(FrontCodedNames, GivesBackEveryNameAsAPlainListWould) {
  std::vector<std::string> plain = {
      "", "al19810601.box", "al19810602.box", "al19810602.box", "al1981", "nl19810601.box", "",
      "x"};
  for (int d = 1; d <= 40; ++d) plain.push_back("season/al198106" + std::to_string(d) + ".box");
  plain.push_back(std::string(300, 'a'));
  plain.push_back(std::string(299, 'a') + "b");
  FrontCodedNames names;
  for (const std::string& name : plain) names.push_back(name);
  ASSERT_EQ(names.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(names[i], plain[i]) << i;
}

}  // namespace
}  // namespace scorby

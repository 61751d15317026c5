// Who may remove the engine cache: a cache left behind goes at the start of the only user; a
// cache that another running program uses stays, at its start and at its end.
#include "app/CacheUse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineFiles.h"
#include "tests/engine/ScratchDirectory.h"

namespace velarn {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

class CacheUseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.Path().empty());
    program_ = scratch_.Path() + "/program";
    engine_ = scratch_.Path() + "/engine/";
    fs::create_directories(program_);
    fs::create_directories(engine_);
    cache_ = program_ + "/" + std::string(EngineCacheDirName());
  }
  void LeaveCache() {
    fs::create_directories(cache_);
    std::ofstream(cache_ + "/entry") << "audio";
  }

  ScratchDirectory scratch_;
  std::string program_, engine_, cache_;
};

TEST_F(CacheUseTest, TheOnlyUserRemovesACacheLeftBehind) {
  LeaveCache();
  std::optional<CacheUse> use = CacheUse::Begin(program_, engine_);
  ASSERT_TRUE(use);
  EXPECT_FALSE(fs::exists(cache_));
  EXPECT_TRUE(use->TakeAlone());
}

TEST_F(CacheUseTest, ACacheInUseByAnotherStaysAtStartAndAtEnd) {
  std::optional<CacheUse> first = CacheUse::Begin(program_, engine_);
  ASSERT_TRUE(first);
  LeaveCache();  // the first program's cache, in use
  std::optional<CacheUse> second = CacheUse::Begin(program_, engine_);
  ASSERT_TRUE(second);
  EXPECT_TRUE(fs::exists(cache_ + "/entry"));
  EXPECT_FALSE(second->TakeAlone());  // the first still uses it
  EXPECT_FALSE(first->TakeAlone());
  second.reset();  // the second program ended
  EXPECT_TRUE(first->TakeAlone());
}

TEST(RemoveLeftCacheTest, OnlyADirectoryIsRemovedNeverWhatALinkPointsTo) {
  ScratchDirectory scratch;
  const std::string target = scratch.Path() + "/target";
  fs::create_directories(target);
  std::ofstream(target + "/keep") << "x";
  fs::create_directory_symlink(target, scratch.Path() + "/link");
  EXPECT_FALSE(RemoveLeftCache(scratch.Path() + "/link"));
  EXPECT_TRUE(fs::exists(target + "/keep"));
  EXPECT_TRUE(RemoveLeftCache(scratch.Path() + "/missing"));
  EXPECT_TRUE(RemoveLeftCache(target));
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace velarn

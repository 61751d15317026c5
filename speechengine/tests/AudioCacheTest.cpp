#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "speechengine/AudioCache.h"

namespace velarn::speechengine {
namespace {

namespace fs = std::filesystem;

class AudioCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velarn-cache-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::size_t EntryCount() const {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(root_ / "cache"))
      n += entry.is_regular_file() ? 1 : 0;
    return n;
  }

  fs::path root_;
};

TEST_F(AudioCacheTest, StoredAudioIsFoundByItsKeyOnly) {
  auto cache = AudioCache::Open(root_ / "cache");
  ASSERT_TRUE(cache);
  const std::string audio("\x01\x00\x02\x00\xFF\x7F", 6);
  cache->Store("voice=a text=x", audio);
  EXPECT_EQ(cache->Find("voice=a text=x"), audio);
  EXPECT_FALSE(cache->Find("voice=b text=x"));
  EXPECT_FALSE(cache->Find("voice=a text=y"));
  cache->Store("empty", "");
  EXPECT_EQ(cache->Find("empty"), "");
  EXPECT_EQ(fs::status(root_ / "cache").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(AudioCacheTest, TheLeastRecentlyUsedEntriesGoFirst) {
  const std::string audio(400, 'a');  // with its header each entry is a little over 400 bytes
  auto cache = AudioCache::Open(root_ / "cache", 1000);
  ASSERT_TRUE(cache);
  cache->Store("one", audio);
  cache->Store("two", audio);
  // Both an hour old, so that the use below is younger beyond any time-stamp resolution.
  for (const auto& entry : fs::directory_iterator(root_ / "cache")) {
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  ASSERT_TRUE(cache->Find("two"));  // a use: "two" is now the younger
  cache->Store("three", audio);
  EXPECT_FALSE(cache->Find("one"));
  EXPECT_TRUE(cache->Find("two"));
  EXPECT_TRUE(cache->Find("three"));
  EXPECT_EQ(EntryCount(), 2u);
  cache->Store("huge", std::string(2000, 'b'));  // larger than the whole cache: skipped
  EXPECT_FALSE(cache->Find("huge"));
  EXPECT_EQ(EntryCount(), 2u);
}

// The cache counts what it stores between scans of its directory: a long run of new entries
// (a save) must still keep it within its capacity, and keep the newest.
TEST_F(AudioCacheTest, ALongRunOfStoresStaysWithinTheCapacity) {
  auto cache = AudioCache::Open(root_ / "cache", 10'000);
  ASSERT_TRUE(cache);
  for (int i = 0; i < 200; ++i) {
    cache->Store("chunk " + std::to_string(i), std::string(300 + i % 7, 'c'));
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(root_ / "cache")) total += entry.file_size();
    ASSERT_LE(total, 10'000u) << "after store " << i;
  }
  EXPECT_TRUE(cache->Find("chunk 199"));
  EXPECT_TRUE(cache->Find("chunk 190"));
  EXPECT_FALSE(cache->Find("chunk 0"));
}

TEST_F(AudioCacheTest, AnUnusableDirectoryGivesNoCache) {
  std::ofstream(root_ / "file") << "x";
  EXPECT_FALSE(AudioCache::Open(root_ / "file"));
  fs::create_directory(root_ / "real");
  fs::create_directory_symlink(root_ / "real", root_ / "link");
  EXPECT_FALSE(AudioCache::Open(root_ / "link"));
  EXPECT_FALSE(AudioCache::Open(root_ / "missing" / "cache"));
}

TEST_F(AudioCacheTest, ACorruptEntryIsAMiss) {
  auto cache = AudioCache::Open(root_ / "cache");
  ASSERT_TRUE(cache);
  cache->Store("key", "audio");
  const fs::path entry = fs::directory_iterator(root_ / "cache")->path();
  fs::resize_file(entry, 5);
  EXPECT_FALSE(cache->Find("key"));
}

// Every byte under the cache directory, for looking for what must not be there.
std::string AllBytes(const fs::path& directory) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    all += entry.path().filename().string();
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}

TEST_F(AudioCacheTest, EntriesHoldADigestAndNeverTheirText) {
  EXPECT_EQ(AudioCache::DigestOf("abc")[0], 0xba);  // FIPS 180-2's first example
  EXPECT_EQ(AudioCache::DigestOf("abc")[31], 0xad);
  auto cache = AudioCache::Open(root_ / "cache");
  ASSERT_TRUE(cache);
  const std::string utf8 = "\xE6\x88\x91\xE7\x9A\x84\xE5\xAF\x86\xE7\xA0\x81";  // 我的密码
  const std::string gbk = "\xCE\xD2\xB5\xC4\xC3\xDC\xC2\xEB";
  const std::string key = "voice=f2\nspeed=50\ntext=" + utf8 + " hunter2 " + gbk;
  cache->Store(key, std::string(64, '\x11'));
  ASSERT_EQ(cache->Find(key), std::string(64, '\x11'));
  const std::string stored = AllBytes(root_ / "cache");
  for (const std::string& secret : {utf8, gbk, std::string("hunter2"), std::string("voice=")}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
  // Named by the digest's 64 hexadecimal digits.
  EXPECT_EQ(fs::directory_iterator(root_ / "cache")->path().filename().string().size(), 64u);
}

TEST_F(AudioCacheTest, OldEntriesWithTheirTextAreRemovedWhenMet) {
  fs::create_directory(root_ / "cache");
  using namespace std::string_literals;
  const std::string old_entry = "VLNCACH1\x0B\0\0\0text=secretaudio"s;
  std::ofstream(root_ / "cache" / "0123456789abcdef0123456789abcdef", std::ios::binary) << old_entry;
  std::ofstream(root_ / "cache" / "notes.txt") << "not an entry";
  auto cache = AudioCache::Open(root_ / "cache");
  ASSERT_TRUE(cache);
  EXPECT_FALSE(fs::exists(root_ / "cache" / "0123456789abcdef0123456789abcdef"));
  EXPECT_TRUE(fs::exists(root_ / "cache" / "notes.txt"));  // not the cache's to remove

  // An entry of another form under a current name, written meanwhile: removed when looked up.
  cache->Store("key", "audio");
  const fs::path entry = [&] {
    for (const auto& e : fs::directory_iterator(root_ / "cache")) {
      if (e.path().filename().string().size() == 64) return e.path();
    }
    return fs::path();
  }();
  ASSERT_FALSE(entry.empty());
  std::ofstream(entry, std::ios::binary | std::ios::trunc) << old_entry;
  EXPECT_FALSE(cache->Find("key"));
  EXPECT_FALSE(fs::exists(entry));
}

}  // namespace
}  // namespace velarn::speechengine

// Keys sorted by ByteKeys come out in memcmp order, equal keys in the order they were finished:
// small groups by comparisons, large ones by radix passes, and both again past shared starts.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/ByteKeys.h"

namespace {

std::vector<quint32> sortedByByteKeys(const std::vector<std::string> &keys)
{
    ByteKeys sorter(keys.size(), 0);
    KeyBytes &bytes = sorter.buffer();
    for (const std::string &key : keys) {
        const size_t start = bytes.size();
        unsigned char *at = bytes.room(key.size());
        std::copy(key.begin(), key.end(), at);
        bytes.end(at + key.size());
        sorter.finish(start);
    }
    return sorter.sorted();
}

std::vector<quint32> stableModel(const std::vector<std::string> &keys)
{
    std::vector<quint32> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = quint32(i);
    // std::string compares its chars as unsigned, as memcmp does.
    std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) { return keys[a] < keys[b]; });
    return order;
}

}

TEST(ByteKeys, OrderIsMemcmpOrderAndStable)
{
    // Zero bytes within and after shorter keys, keys that are starts of others, equal keys
    // longer than eight bytes, bytes above 0x7F.
    const std::string zero(1, '\0');
    const std::vector<std::vector<std::string>> small = {
        {},
        {"only"},
        {"b", "a", "", "a", ""},
        {"abcdefgh" + zero, "abcdefgh", "ab" + zero, "ab", "abcdefghi", "abcdefgh"},
        {"\xff", "\x80", "\x7f", "abcdefghijklmnopq", "abcdefghijklmnop", "abcdefghijklmnopq"},
    };
    for (const auto &keys : small)
        EXPECT_EQ(sortedByByteKeys(keys), stableModel(keys)) << keys.size();

    // Groups of thousands go by radix passes, once from the start and again after a start of
    // 8, 13 and 24 bytes that they all share; few letters make many equal keys and long runs.
    QRandomGenerator random(46);
    const std::string alphabet = "ab" + zero + "\xfe";
    for (const size_t shared : {0, 8, 13, 24}) {
        std::vector<std::string> keys;
        for (int i = 0; i < 5000; ++i) {
            std::string key(shared, 'k');
            for (int n = random.bounded(20); n > 0; --n)
                key += alphabet[size_t(random.bounded(int(alphabet.size())))];
            keys.push_back(key);
        }
        ASSERT_EQ(sortedByByteKeys(keys), stableModel(keys)) << shared;
    }
}

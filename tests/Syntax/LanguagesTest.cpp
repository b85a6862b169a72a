#include <gtest/gtest.h>

#include "Syntax/Languages.h"

TEST(Languages, RegistryHoldsTheLanguagesInOrder)
{
    const QStringList expected = QString("plain apache batch c csharp cpp css csv dart diff dockerfile go html ini java "
                                         "javascript json kotlin lua makefile markdown nginx objc perl php powershell "
                                         "python r ruby rust scss shell sql swift typescript xml yaml")
                                     .split(' ');
    const auto &all = Languages::all();
    ASSERT_EQ(all.size(), size_t(37));
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(all[size_t(i)]->id, expected[i]);
}

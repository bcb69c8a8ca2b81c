#include <gtest/gtest.h>

#include "model/AttributeList.h"

using namespace twinless;

TEST(Placeholder, Builds) { SUCCEED(); }

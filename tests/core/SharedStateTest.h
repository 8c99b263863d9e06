#pragma once

#include <gmock/gmock.h>

#include "core/DataMgr.h"

namespace Testing {

/// A fresh `DataMgr` without tables; a test gives it the rows that it needs.
class SharedStateTest : public testing::Test {
 protected:
  ~SharedStateTest() override { Vask::ResetRunSingletons(); }

  Vask::DataMgr& data_ = Fresh();

 private:
  static Vask::DataMgr& Fresh() {
    Vask::ResetRunSingletons();
    return Vask::DataMgr::Instance();
  }
};

}  // namespace Testing

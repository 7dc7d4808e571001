/*
 * One saved flag, off by default, with the single member list that reading and writing share.
 */
#pragma once

#include "app/framework/DataStore/BaseDataModel.h"

// The remove-ads flag ("Ads.dat").
struct AdsData : BaseDataModel {
  static constexpr const char* ClassName = "AdsData";
  bool IsRemoveAds = false;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("IsRemoveAds", m.IsRemoveAds);
  }

  void OnInit() { IsRemoveAds = false; }
};

/*
 * Loading, defaults and writing come from the base; this store adds just the one setter.
 */
#pragma once

#include "app/framework/DataStore/AdsData.h"
#include "app/framework/DataStore/BaseDataManager.h"

// The remove-ads flag store ("Ads.dat").
class AdDataManager : public BaseDataManager<AdDataManager, AdsData> {
 public:
  void SetRemoveAds(bool isRemove);

 protected:
  void OnInitData() override;
};

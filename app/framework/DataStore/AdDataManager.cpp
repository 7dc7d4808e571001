/*
 * Supplies the file name and a fresh model; a flag change is saved at once.
 */
#include "app/framework/DataStore/AdDataManager.h"

void AdDataManager::OnInitData() {
  dataModel = AdsData{};
  linkData = "Ads.dat";
}

void AdDataManager::SetRemoveAds(bool isRemove) {
  dataModel.IsRemoveAds = isRemove;
  Save();
}

#include "app/services/AnalyticManager.h"

#include <string>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "platform/engine/Log.h"

void AnalyticManager::OnCreate() {
  Singleton<AnalyticManager>::OnCreate();
  if (IsRegisteredInstance()) CoreGameDataManager::SetCoinChangeListener(this);
}

void AnalyticManager::OnDestroy() {
  if (CoreGameDataManager::GetCoinChangeListener() == this) CoreGameDataManager::SetCoinChangeListener(nullptr);
  Singleton<AnalyticManager>::OnDestroy();
}

// Until the analytics service lands, events go to the log.
void AnalyticManager::LogCoinChange(SourceCoin source, TypeChangeCoin type, int32_t amount) {
  Engine::Log::Info("analytics CoinChange Source=" + std::string(ToString(source)) +
                    " Type=" + std::string(ToString(type)) + " Amount=" + std::to_string(amount));
}

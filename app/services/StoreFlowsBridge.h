#pragma once

// Installs the local store as the store the shop buys through.
void InstallLocalStoreFlows();

#pragma once

// The loading view's template ("prefabs/ui/LoadingView"): background, logo
// filling with the progress, the progress number, a tip and a busy spinner.
constexpr const char* kLoadingViewAddress = "prefabs/ui/LoadingView";
void RegisterLoadingView();

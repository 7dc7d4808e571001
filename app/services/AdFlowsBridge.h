#pragma once

// Hands the ad manager's show flows to the layers beside the services (the result popups).
void InstallAdManagerFlows();

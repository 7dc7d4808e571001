#pragma once

// Adds the service managers (the local services, analytics, remote
// configuration, ads, attribution) to the managers object. Call before the
// front end starts; a second call adds nothing.
void RegisterServices();

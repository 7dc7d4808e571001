#pragma once

// Adds the service managers (analytics) to the managers object. Call before the front end starts;
// a second call adds nothing.
void RegisterServices();

#pragma once

// Screens that take the settings drawer's button away while they show. Each screen asks
// for itself; the button is back once no screen asks any more.
class SettingsButtonRequests {
public:
    virtual ~SettingsButtonRequests() = default;
    virtual void HideSettingsButton(const void* requester, bool hide) = 0;
};

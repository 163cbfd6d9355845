#pragma once

#include <string>

#include "online/StringKeyValue.h"

namespace Network {

/// The player's country code ("NOTSET" while unknown). With no copy on the server it asks the
/// geolocation service and uploads the answer. Every change raises the country event of ServerManager.
class CountryCode : public StringKeyValue {
public:
    /// The code of an unknown country.
    static constexpr const char* kNotSet = "NOTSET";

    explicit CountryCode(const std::string& userId);

    void Init() override;
    void NoDataInServer() override;
    void OnValueChange() override;
    /// The code; while it is "NOTSET", the server is asked again first.
    const std::string& Value() override;

private:
    void GetCountryCodeListener(const std::string* reply);
};

}  // namespace Network

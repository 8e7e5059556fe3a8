// What a rewarded ad pays, as the ad network labels it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Tandrel::Advertise {

class Reward {
public:
    // The label of a reward that the network gave no kind.
    static constexpr std::string_view DefaultType = "default";

    Reward(double amount, std::string type) : _type(std::move(type)), _amount(amount) {}

    const std::string& Type() const { return _type; }
    double Amount() const { return _amount; }

private:
    std::string _type;
    double _amount;
};

}  // namespace Tandrel::Advertise

// The remote-configuration document as the local SDK fetches it: a flat JSON object whose members
// are texts, numbers and booleans. It comes from a server, so it is read as outside input.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform::Sdk {

// Key to value, each value as text: a text as it is, a number or boolean in its JSON form.
using RemoteConfigValues = std::map<std::string, std::string, std::less<>>;

// The document's values. A null member is left out; a member of any other kind (an array, an
// object) is left out with a warning, so that its key keeps its default. Json::ParseError for a
// document that is not a JSON object.
RemoteConfigValues ParseRemoteConfigDocument(std::string_view body);

}  // namespace Platform::Sdk

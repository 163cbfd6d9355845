/*
 * Turns a JSON city description into a City and tolerates faulty fields. Load returns null only
 * when there is no JSON object to read; after that, Reader fetches the fields by key and writes a
 * member only once its value has passed the check. A missing key is silent and a wrong kind is
 * logged, and in both cases the member keeps its default. Stages go through the same Reader in
 * list order.
 */
#include "track/City.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/math/ColorUtility.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// `where` is put directly before the key in messages, so a prefix must bring its own separator:
// "subScenes[2]." and "order" give "subScenes[2].order".
class Reader {
public:
    Reader(std::string_view path) : path(path) {}

    void Bad(const std::string& where, const std::string& what) const {
        Debug::LogWarning(path + ": " + where + " " + what + "; the default is kept");
    }
    void Int(const Json& o, const char* key, int& out, const std::string& where) const {
        // Reading an absent key with operator[] on a const JSON object is not allowed, so each
        // method asks `contains` first.
        if (!o.contains(key)) return;
        // The test is on how the number is written: 5 passes, while 5.0 is parsed as floating
        // point and refused.
        if (o[key].is_number_integer())
            out = o[key].get<int>();
        else
            Bad(where + key, "is not a whole number");
    }
    void Float(const Json& o, const char* key, float& out, const std::string& where) const {
        if (!o.contains(key)) return;
        if (o[key].is_number())
            out = o[key].get<float>();
        else
            Bad(where + key, "is not a number");
    }
    void Bool(const Json& o, const char* key, bool& out, const std::string& where) const {
        if (!o.contains(key)) return;
        if (o[key].is_boolean())
            out = o[key].get<bool>();
        else
            Bad(where + key, "is not true or false");
    }
    void Text(const Json& o, const char* key, std::string& out, const std::string& where) const {
        if (!o.contains(key)) return;
        if (o[key].is_string())
            out = o[key].get<std::string>();
        else
            Bad(where + key, "is not a text");
    }
    // Returns true with exactly n values in `out`, or false with `out` untouched; an absent key
    // gives false without a warning.
    bool Floats(const Json& o, const char* key, float* out, size_t n, const std::string& where) const {
        if (!o.contains(key)) return false;
        const Json& v = o[key];
        if (!v.is_array() || v.size() != n) {
            Bad(where + key, "is not a list of " + std::to_string(n) + " numbers");
            return false;
        }
        // The whole list is checked before anything is copied, so [1, 2, "x", 4] changes nothing.
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) {
                Bad(where + key, "is not a list of numbers");
                return false;
            }
        }
        for (size_t i = 0; i < n; ++i)
            out[i] = v[i].get<float>();
        return true;
    }
    void Vec4(const Json& o, const char* key, Vector4& out, const std::string& where) const {
        float f[4];
        // `f` holds no values until Floats succeeds, so it is read only then.
        if (Floats(o, key, f, 4, where)) out = Vector4(f[0], f[1], f[2], f[3]);
    }
    // Takes either a colour string or four numbers, which are passed on unscaled. A string never
    // reaches the list form, so a bad one is logged once; any other kind gets the warning from
    // Floats.
    void Colour(const Json& o, const char* key, Color& out, const std::string& where) const {
        if (o.contains(key) && o[key].is_string()) {
            Color c;
            if (ColorUtility::TryParseHtmlString(o[key].get<std::string>(), c))
                out = c;
            else
                Bad(where + key, "is not a colour");
            return;
        }
        float f[4];
        if (Floats(o, key, f, 4, where)) out = Color(f[0], f[1], f[2], f[3]);
    }

    std::string path;
};

}  // namespace

std::unique_ptr<City> City::Load(std::string_view path) {
    std::optional<Json> doc = Resources::LoadJson(path);
    if (!doc || !doc->is_object()) {
        // Only a document of the wrong shape is reported here; an empty `doc` returns null without
        // a message of its own.
        if (doc) Debug::LogError(std::string(path) + " is not a city description");
        return nullptr;
    }
    const Json& o = *doc;
    const Reader r(path);
    auto city = std::make_unique<City>();
    r.Text(o, "cityName", city->cityName, "");
    r.Text(o, "sceneName", city->sceneName, "");
    r.Vec4(o, "distort", city->distort, "");
    r.Int(o, "minLength", city->minLength, "");
    r.Int(o, "minIntervalLength", city->minIntervalLength, "");
    r.Int(o, "maxIntervalLength", city->maxIntervalLength, "");
    r.Bool(o, "allowSnow", city->allowSnow, "");
    r.Bool(o, "special", city->special, "");
    r.Colour(o, "fogGradientTop", city->fogGradientTop, "");
    r.Colour(o, "fogGradientBottom", city->fogGradientBottom, "");
    r.Colour(o, "fogSilhouetteColor", city->fogSilhouetteColor, "");
    r.Float(o, "fogGradientOffset", city->fogGradientOffset, "");
    r.Int(o, "order", city->order, "");
    if (o.contains("subScenes")) {
        if (!o["subScenes"].is_array()) {
            r.Bad("subScenes", "is not a list");
        } else {
            for (size_t i = 0; i < o["subScenes"].size(); ++i) {
                const Json& s = o["subScenes"][i];
                const std::string where = "subScenes[" + std::to_string(i) + "].";
                if (!s.is_object()) {
                    r.Bad(where, "is not an object");
                    // A bad entry is dropped and later ones move up: if entry 1 of three is bad,
                    // entry 2 becomes stage 1, while warnings keep the JSON index.
                    continue;
                }
                // Made anew for each entry, so a missing key gets the default and not the previous
                // stage's value.
                SubScene sub;
                r.Int(s, "minLength", sub.minLength, where);
                r.Int(s, "maxLength", sub.maxLength, where);
                r.Bool(s, "allowCityEnd", sub.allowCityEnd, where);
                r.Bool(s, "allowFlypack", sub.allowFlypack, where);
                r.Bool(s, "once", sub.once, where);
                r.Int(s, "order", sub.order, where);
                city->subScenes.push_back(std::move(sub));
            }
        }
    }
    return city;
}

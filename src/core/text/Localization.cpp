/*
 * Turns keys into text from one file-wide state that loads itself on first use. A first lookup
 * leads to LoadDictionary, which tries the CSV table and, failing that, a key = value resource
 * named after the language. The CSV fills mDictionary with one text per column of mLanguages, and
 * mLanguageIndex picks the column; the key = value form fills mOldDictionary, which Get consults
 * after mDictionary. SelectLanguage stores the choice, then fires onLocalize and refreshes the
 * registered components. Nothing here takes a lock, so calls must not overlap between threads.
 */
#include "core/text/Localization.h"

#include <algorithm>

#include "core/text/ByteReader.h"
#include "core/text/ILocalize.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kResourceName = "Localization";

struct State {
    std::vector<std::string> mLanguages;
    std::unordered_map<std::string, std::string> mOldDictionary;
    std::unordered_map<std::string, std::vector<std::string>> mDictionary;
    std::unordered_map<std::string, std::string> mReplacement;
    // The column of mLanguage in mLanguages; -1 means not resolved yet, and Get then looks it up
    // by name.
    int mLanguageIndex = -1;
    std::string mLanguage;
    // Not owned: a component has to unregister before it is destroyed, or SelectLanguage would
    // call through a dangling pointer.
    std::vector<ILocalize*> mLocalizes;
    bool mMerging = false;
};

bool registered = false;

// A function-local static is built on first use, so other static initialisers may already call in
// here.
State& RawState() {
    static State state;
    return state;
}

// Every access but Reset's own goes through here, so the reset hook is registered as soon as the
// state is touched.
State& S() {
    State& state = RawState();
    if (!registered) {
        // Engine::Reset starts every test and restart from an empty table.
        registered = true;
        engine::Singletons::Register([] { Localization::Reset(); });
    }
    return state;
}

int IndexOf(const std::vector<std::string>& list, std::string_view name) {
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

Localization::LoadFunction Localization::loadFunction;
Localization::OnLocalizeNotification Localization::onLocalize;
// Turns true once a load has been tried, even if the resource was absent, so that lookups do not
// try it again each time.
bool Localization::localizationHasBeenSet = false;

std::optional<std::vector<uint8_t>> Localization::LoadResource(std::string_view path) {
    // A set loadFunction takes over completely: its nullopt is final and Resources is not asked.
    if (loadFunction) return loadFunction(path);
    return Resources::LoadBytes(path);
}

void Localization::FireOnLocalize() {
    onLocalize.Invoke();
}

const std::unordered_map<std::string, std::vector<std::string>>& Localization::dictionary() {
    if (!localizationHasBeenSet) LoadDictionary(PlayerPrefs::GetString(kLanguageKey, "English"));
    return S().mDictionary;
}

void Localization::SetDictionary(std::unordered_map<std::string, std::vector<std::string>> value) {
    // Marks the table as present, so that the next lookup does not load the resource over it. The
    // language list stays as it is, and the texts must follow its column order.
    localizationHasBeenSet = true;
    S().mDictionary = std::move(value);
}

const std::vector<std::string>& Localization::knownLanguages() {
    if (!localizationHasBeenSet) LoadDictionary(PlayerPrefs::GetString(kLanguageKey, "English"));
    return S().mLanguages;
}

std::string Localization::language() {
    if (S().mLanguage.empty()) SetLanguage(PlayerPrefs::GetString(kLanguageKey, "English"));
    return S().mLanguage;
}

void Localization::SetLanguage(const std::string& value) {
    State& s = S();
    if (s.mLanguage == value) return;
    if (!value.empty()) {
        // With no CSV table and nothing to load, only the name is kept; it is neither saved nor
        // announced.
        if (s.mDictionary.empty() && !LoadDictionary(value)) {
            s.mLanguage = value;
            return;
        }
        // A loaded table that lacks the language keeps the current one: clearing it would turn every
        // text into its key.
        if (!s.mDictionary.empty() && IndexOf(s.mLanguages, value) < 0) {
            Debug::LogWarning("Language not found: " + value + "; keeping " +
                              (s.mLanguage.empty() ? std::string("the first language") : s.mLanguage));
            return;
        }
        s.mLanguage = value;
        if (SelectLanguage(value)) return;
    }
    s.mLanguage = value;
    // A single-language table ends here: LoadDictionary has just filled mOldDictionary, while
    // SelectLanguage returned false because mDictionary is empty. Going on would serve only to
    // drop tables.
    if (!s.mOldDictionary.empty()) return;
    s.mOldDictionary.clear();
    s.mDictionary.clear();
    if (value.empty()) PlayerPrefs::DeleteKey(kLanguageKey);
}

bool Localization::LoadDictionary(const std::string& value) {
    std::optional<std::vector<uint8_t>> bytes;
    if (!localizationHasBeenSet) {
        bytes = LoadResource(kResourceName);
        // Set before parsing, so that a handler fired by the load finds the flag up and does not
        // start another load.
        localizationHasBeenSet = true;
    }
    if (bytes && LoadCSV(*bytes)) return true;

    const std::string name = value.empty() ? S().mLanguage : value;
    if (name.empty()) return false;
    std::optional<std::vector<uint8_t>> single = LoadResource(name);
    if (!single) return false;
    Set(name, *single);
    return true;
}

bool Localization::LoadCSV(std::string_view assetText, bool merge) {
    return LoadCSV(Bytes(assetText), merge);
}

bool Localization::LoadCSV(const std::vector<uint8_t>& bytes, bool merge) {
    State& s = S();
    ByteReader reader(bytes);
    const std::vector<std::string>* headerCells = reader.ReadCSV();
    if (headerCells == nullptr || headerCells->size() < 2) return false;
    // Copied because ReadCSV reuses its list, so the first data row would overwrite the header.
    // Cell 0 heads the key column and is left out.
    std::vector<std::string> header(headerCells->begin() + 1, headerCells->end());

    if (merge && !s.mLanguages.empty() && !s.mDictionary.empty()) {
        // New languages start as copies of the first language's texts.
        for (const std::string& lang : header) {
            if (IndexOf(s.mLanguages, lang) >= 0) continue;
            s.mLanguages.push_back(lang);
            for (auto& [key, texts] : s.mDictionary) {
                // Short rows are padded first so that the new text lands in its own column. With
                // en and fr loaded, adding de makes three languages: texts is sized to 2, and the
                // copy of texts[0] becomes index 2.
                texts.resize(s.mLanguages.size() - 1);
                texts.push_back(texts.empty() ? std::string() : texts[0]);
            }
        }
        // Maps the columns of the incoming file to those of the table: for a table en, fr, de and
        // a header fr, de this gives 1, 2.
        std::vector<int> columns;
        for (const std::string& lang : header)
            columns.push_back(IndexOf(s.mLanguages, lang));
        while (const std::vector<std::string>* row = reader.ReadCSV()) {
            if (row->size() < 2 || (*row)[0].empty()) continue;
            std::vector<std::string>& texts = s.mDictionary[(*row)[0]];
            texts.resize(s.mLanguages.size());
            // A short row leaves the remaining texts untouched, and cells beyond the header are
            // ignored.
            for (size_t i = 0; i < header.size() && i + 1 < row->size(); ++i) {
                texts[static_cast<size_t>(columns[i])] = (*row)[i + 1];
            }
        }
    } else {
        // With no current language yet, the flag is lowered so that the block below picks the
        // stored language, or the first column when none is stored.
        if (s.mLanguage.empty()) localizationHasBeenSet = false;
        s.mDictionary.clear();
        s.mLanguages = header;
        if (!localizationHasBeenSet) {
            s.mLanguage = PlayerPrefs::GetString(kLanguageKey, s.mLanguages[0]);
            localizationHasBeenSet = true;
        }
        int index = IndexOf(s.mLanguages, s.mLanguage);
        if (index >= 0) s.mLanguageIndex = index;
        while (const std::vector<std::string>* row = reader.ReadCSV()) {
            if (row->size() < 2 || (*row)[0].empty()) continue;
            const std::string& key = (*row)[0];
            std::vector<std::string> texts(header.size());
            for (size_t i = 0; i < header.size() && i + 1 < row->size(); ++i)
                texts[i] = (*row)[i + 1];
            // try_emplace leaves an existing entry alone, so a repeated key is refilled below and
            // the last row wins.
            auto [it, added] = s.mDictionary.try_emplace(key, std::move(texts));
            if (!added) {
                Debug::LogWarning("Localization key '" + key + "' is already present");
                it->second = std::vector<std::string>(header.size());
                for (size_t i = 0; i < header.size() && i + 1 < row->size(); ++i)
                    it->second[i] = (*row)[i + 1];
            }
        }
    }

    // Keeps a handler that calls LoadCSV from firing the event again inside itself. This announces
    // the table through onLocalize only; registered components are refreshed by SelectLanguage.
    if (!s.mMerging) {
        s.mMerging = true;
        FireOnLocalize();
        s.mMerging = false;
    }
    return true;
}

bool Localization::SelectLanguage(const std::string& name) {
    State& s = S();
    // Dropped first, so after a failed selection Get resolves the column again from mLanguage.
    s.mLanguageIndex = -1;
    if (s.mDictionary.empty()) return false;
    int index = IndexOf(s.mLanguages, name);
    if (index < 0) return false;
    s.mOldDictionary.clear();
    s.mLanguageIndex = index;
    s.mLanguage = name;
    PlayerPrefs::SetString(kLanguageKey, name);
    FireOnLocalize();
    // A copy: a refreshed component may register or go away while the list is walked.
    std::vector<ILocalize*> localizes = s.mLocalizes;
    for (ILocalize* l : localizes) {
        // Checked against the live list, so a component that an earlier one unregistered is not
        // called. One added during the walk waits for the next selection.
        if (std::find(s.mLocalizes.begin(), s.mLocalizes.end(), l) != s.mLocalizes.end()) l->OnLocalize();
    }
    return true;
}

std::string Localization::Get(std::string_view key) {
    State& s = S();
    if (!localizationHasBeenSet) LoadDictionary(PlayerPrefs::GetString(kLanguageKey, "English"));
    if (s.mLanguages.empty()) {
        Debug::LogError("No localization data present");
        return {};
    }
    if (s.mLanguageIndex == -1) {
        s.mLanguageIndex = IndexOf(s.mLanguages, s.mLanguage);
        if (s.mLanguageIndex == -1) {
            s.mLanguageIndex = 0;
            // Logged before mLanguage is overwritten, so the message names the language that was
            // missing.
            Debug::LogWarning("Language not found: " + s.mLanguage);
            s.mLanguage = s.mLanguages[0];
        }
    }
    const std::string k(key);
    // Overrides come before both tables, and they also work for keys that neither table holds.
    if (auto r = s.mReplacement.find(k); r != s.mReplacement.end()) return r->second;
    if (auto d = s.mDictionary.find(k); d != s.mDictionary.end()) {
        const std::vector<std::string>& texts = d->second;
        const size_t index = static_cast<size_t>(s.mLanguageIndex);
        // With texts "Play" and an empty second cell, index 1 gives "Play". The size check covers
        // lists shorter than the language list, which SetDictionary can install.
        if (index < texts.size() && !texts[index].empty()) return texts[index];
        return texts.empty() ? std::string() : texts[0];
    }
    if (auto o = s.mOldDictionary.find(k); o != s.mOldDictionary.end()) return o->second;
    return k;
}

bool Localization::Exists(std::string_view key) {
    // Loads through SetLanguage, so a first query can also save the language and notify listeners.
    // Overrides set by ReplaceKey are not counted below.
    if (!localizationHasBeenSet) SetLanguage(PlayerPrefs::GetString(kLanguageKey, "English"));
    State& s = S();
    const std::string k(key);
    const std::string mobile = k + " Mobile";
    return s.mDictionary.contains(k) || s.mOldDictionary.contains(k) || s.mDictionary.contains(mobile) ||
           s.mOldDictionary.contains(mobile);
}

void Localization::ReplaceKey(const std::string& key, const std::string& val) {
    if (val.empty()) {
        S().mReplacement.erase(key);
    } else {
        S().mReplacement[key] = val;
    }
}

void Localization::ClearReplacements() {
    S().mReplacement.clear();
}

void Localization::Set(const std::string& key, const std::string& value) {
    // No event is fired, and the value lasts only until SelectLanguage next succeeds, which clears
    // this table.
    S().mOldDictionary[key] = value;
}

void Localization::Set(const std::string& languageName, const std::vector<uint8_t>& bytes) {
    State& s = S();
    ByteReader reader(bytes);
    s.mOldDictionary = reader.ReadDictionary();
    s.mLanguage = languageName;
    PlayerPrefs::SetString(kLanguageKey, languageName);
    localizationHasBeenSet = true;
    s.mLanguageIndex = -1;
    // The table has a single column, so the index of -1 set above resolves to 0 at the next Get.
    s.mLanguages = {languageName};
    FireOnLocalize();
}

void Localization::Load(const std::string& assetName, std::string_view assetText) {
    Set(assetName, Bytes(assetText));
}

void Localization::RegisterLocalize(ILocalize* localize) {
    auto& list = S().mLocalizes;
    if (std::find(list.begin(), list.end(), localize) == list.end()) list.push_back(localize);
}

void Localization::UnregisterLocalize(ILocalize* localize) {
    auto& list = S().mLocalizes;
    list.erase(std::remove(list.begin(), list.end(), localize), list.end());
}

void Localization::Reset() {
    // Uses RawState, since S would register the hook again in the middle of a reset. Clearing the
    // flag lets the next S call register it anew. The language saved in PlayerPrefs is not
    // touched.
    RawState() = State();
    registered = false;
    loadFunction = nullptr;
    onLocalize.Clear();
    localizationHasBeenSet = false;
}

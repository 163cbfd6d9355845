#include "ui/widgets/HyperlinkText.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<HyperlinkText>("HyperlinkText")
        .RequireTransform("RectTransform")
        .Field("underline", &HyperlinkText::underline);
    return true;
}();

const std::regex& LinkPattern() {
    static const std::regex pattern(HyperlinkText::kPattern);
    return pattern;
}

// Counts the characters (not the bytes) of a UTF-8 text.
size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsWebAddress(const std::string& url) {
    std::string lower(url.substr(0, 8));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

HyperlinkText::HyperlinkText(const HyperlinkText& other)
    : Text(other), IPointerClickHandler(other), underline(other.underline) {}

void HyperlinkText::OnEnable() {
    Text::OnEnable();
    m_OnHrefClick.Remove(this, &HyperlinkText::OpenLink);
    m_OnHrefClick.Add(this, &HyperlinkText::OpenLink);
}

void HyperlinkText::OnDisable() {
    m_OnHrefClick.Remove(this, &HyperlinkText::OpenLink);
    Text::OnDisable();
}

void HyperlinkText::OpenLink(const std::string& url) {
    // Only web pages open: a link's target comes with the text, and another scheme could run anything.
    if (!IsWebAddress(url)) {
        Debug::LogWarning("HyperlinkText: not a web address, not opened: " + url);
        return;
    }
    Application::OpenURL(url);
}

void HyperlinkText::BuildOutput() {
    s_TextBuilder.clear();
    s_UnderlineBuilder.clear();
    m_HrefInfos.clear();
    const std::string& source = text();
    size_t index = 0;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), LinkPattern());
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        const size_t start = static_cast<size_t>(match.position(0));
        const std::string_view plain(source.data() + index, start - index);
        s_TextBuilder += plain;
        s_UnderlineBuilder.append(CharacterCount(plain), ' ');
        HyperlinkInfo info;
        info.name = match[1].str();
        const std::string linkText = match[2].str();
        info.firstByte = static_cast<int>(s_TextBuilder.size());
        s_TextBuilder += linkText;
        info.endByte = static_cast<int>(s_TextBuilder.size());
        s_UnderlineBuilder.append(CharacterCount(linkText), '_');
        m_HrefInfos.push_back(std::move(info));
        index = start + static_cast<size_t>(match.length(0));
    }
    s_TextBuilder.append(source, index, std::string::npos);
    m_OutputText = s_TextBuilder;
}

void HyperlinkText::OnPopulateMesh(ui::VertexHelper& vh) {
    if (underline == nullptr && transform()->childCount() > 0)
        underline = transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>();
    BuildOutput();
    if (underline != nullptr && underline != this) {
        underline->SetColor(color());
        underline->SetText(s_UnderlineBuilder);
    }
    PopulateText(vh, m_OutputText);
    // The link's areas come from the characters laid out: spaces and tags draw nothing, so the
    // glyphs (not the text offsets) say which quads a link covers.
    const std::vector<ui::TextGlyph>& glyphs = generator().glyphs();
    for (HyperlinkInfo& info : m_HrefInfos) {
        info.boxes.clear();
        int first = -1;
        int last = -1;
        bool open = false;
        int line = 0;
        Rect box;
        for (size_t g = 0; g < glyphs.size(); ++g) {
            const ui::TextGlyph& glyph = glyphs[g];
            if (glyph.sourceIndex < info.firstByte || glyph.sourceIndex >= info.endByte) continue;
            if (first < 0) first = static_cast<int>(g);
            last = static_cast<int>(g);
            if (!open) {
                box = glyph.rect;
                line = glyph.line;
                open = true;
            } else if (glyph.line != line || glyph.rect.xMin() < box.xMin()) {
                // A wrapped line starts a new box (its first character may stand as far left as the
                // box's own first one).
                info.boxes.push_back(box);
                box = glyph.rect;
                line = glyph.line;
            } else {
                box = Rect::MinMaxRect(
                    std::min(box.xMin(), glyph.rect.xMin()), std::min(box.yMin(), glyph.rect.yMin()),
                    std::max(box.xMax(), glyph.rect.xMax()), std::max(box.yMax(), glyph.rect.yMax()));
            }
        }
        if (open) info.boxes.push_back(box);
        info.startIndex = first < 0 ? -1 : first * 4;
        info.endIndex = last < 0 ? -1 : last * 4 + 3;
    }
}

void HyperlinkText::OnPointerClick(ui::PointerEventData& eventData) {
    // A world-space canvas converts through the camera that saw the press (none on a screen canvas).
    Vector2 local;
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), eventData.position,
                                                                      eventData.pressEventCamera(), local))
        return;
    mesh();  // the boxes are those of the text drawn now
    for (const HyperlinkInfo& info : m_HrefInfos) {
        for (const Rect& box : info.boxes) {
            if (!box.Contains(local)) continue;
            const std::string name = info.name;
            m_OnHrefClick.Invoke(name);
            return;
        }
    }
}

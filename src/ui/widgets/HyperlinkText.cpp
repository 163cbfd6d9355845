#include "ui/widgets/HyperlinkText.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Finds the links of HyperlinkText::kPattern one after another, as a regular-expression search
// would: a name of one or more characters that are neither '>' nor white space, then the shortest
// text without a line break up to the first "</url>". Its three look-ahead positions only move
// forward, so a text of any length is read in linear time and without recursion.
class LinkScanner {
public:
    explicit LinkScanner(std::string_view text) : s_(text) {}

    // The next link at or after `from`: the match [start, end), its name and its text.
    bool Next(size_t from, size_t& start, size_t& end, std::string_view& name, std::string_view& text) {
        static constexpr std::string_view kOpen = "<url=";
        static constexpr std::string_view kClose = "</url>";
        for (size_t at = s_.find(kOpen, from); at != std::string_view::npos; at = s_.find(kOpen, at + 1)) {
            const size_t nameBegin = at + kOpen.size();
            if (stop_ < nameBegin) {
                stop_ = nameBegin;
                while (stop_ < s_.size() && s_[stop_] != '>' && !IsSpace(s_[stop_]))
                    ++stop_;
            }
            if (stop_ == nameBegin || stop_ >= s_.size() || s_[stop_] != '>') continue;
            const size_t textBegin = stop_ + 1;
            if (close_ != std::string_view::npos && close_ < textBegin) close_ = s_.find(kClose, textBegin);
            if (close_ == std::string_view::npos) return false;  // nothing after this closes a link
            if (lineBreak_ != std::string_view::npos && lineBreak_ < textBegin) {
                lineBreak_ = textBegin;
                while (lineBreak_ < s_.size() && !IsLineBreak(s_[lineBreak_]))
                    ++lineBreak_;
                if (lineBreak_ == s_.size()) lineBreak_ = std::string_view::npos;
            }
            if (lineBreak_ < close_) continue;  // the text would run over a line break
            start = at;
            end = close_ + kClose.size();
            name = s_.substr(nameBegin, stop_ - nameBegin);
            text = s_.substr(textBegin, close_ - textBegin);
            return true;
        }
        return false;
    }

private:
    std::string_view s_;
    // The first '>' or white space at or after the last name's start.
    size_t stop_ = 0;
    // The first "</url>" and the first line break at or after the last text's start (npos: none).
    size_t close_ = 0;
    size_t lineBreak_ = 0;
};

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
    LinkScanner links(source);
    size_t index = 0;
    size_t start = 0, end = 0;
    std::string_view name, linkText;
    while (links.Next(index, start, end, name, linkText)) {
        const std::string_view plain(source.data() + index, start - index);
        s_TextBuilder += plain;
        s_UnderlineBuilder.append(CharacterCount(plain), ' ');
        HyperlinkInfo info;
        info.name = std::string(name);
        info.firstByte = static_cast<int>(s_TextBuilder.size());
        s_TextBuilder += linkText;
        info.endByte = static_cast<int>(s_TextBuilder.size());
        s_UnderlineBuilder.append(CharacterCount(linkText), '_');
        m_HrefInfos.push_back(std::move(info));
        index = end;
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

#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Text.h"

/// A text graphic with inline links "<url=target>shown text</url>": it draws the text without the
/// markup, underlines the links through a second text graphic (its first child), and a tap on a
/// link's characters fires onHrefClick with the target. While enabled it opens http and https
/// targets in the browser.
class HyperlinkText : public engine::ui::Text, public engine::ui::IPointerClickHandler {
public:
    /// One link of the drawn text.
    struct HyperlinkInfo {
        /// First and last vertex of the link's characters (four a character drawn).
        int startIndex = 0;
        int endIndex = 0;
        /// The link target.
        std::string name;
        /// The areas a tap may hit, in local coordinates: one per line the link spans.
        std::vector<engine::Rect> boxes;
        /// Byte range of the link text in the drawn text.
        int firstByte = 0;
        int endByte = 0;
    };
    /// The link event: the target tapped.
    using HrefClickEvent = engine::Event<const std::string&>;

    /// The link pattern, read by a linear scan (a regular-expression engine recurses on a long text).
    static constexpr const char* kPattern = "<url=([^>\\n\\s]+)>(.*?)(</url>)";

    /// The text actually drawn, without the link markup.
    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;
    /// The graphic that draws the underscores (the first child's text when not set).
    engine::ui::Text* underline = nullptr;

    HyperlinkText() = default;
    HyperlinkText(const HyperlinkText& other);

    /// The link event.
    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    void BuildOutput();
    void OpenLink(const std::string& url);
    HrefClickEvent m_OnHrefClick;
    static inline std::string s_TextBuilder;
    static inline std::string s_UnderlineBuilder;
};

/*
 * Checks that the text tables cover every language and that texts on UI objects fit their boxes on
 * the screens of kLintScreens. CheckTexts first maps the Texts that show table texts, then picks
 * for each Text what it will display: the texts of its key, those of a table, or its own.
 * LayoutCheck measures each string with one scratch Text, in the box that Place works out, so the
 * loaded objects stay unchanged. The table singletons must be filled beforehand.
 */
#include "lockwise/lint/TextLint.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "framework/director/TBEngineConfig.h"
#include "framework/director/TBScreenAdaptation.h"
#include "lockwise/lint/TableTextBoxes.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "lockwise/records/UiTextVoCfgMgr.h"
#include "lockwise/text/UiText.h"

namespace lockwise::lint {
namespace {

using engine::GameObject;
using engine::Vec2;

// ---- where ---------------------------------------------------------------

const GameObject* ParentOf(const GameObject& go) {
  const engine::Transform* p = go.transform()->parent();
  return p ? p->gameObject() : nullptr;
}

// Builds the path from the root down, such as "Canvas/Panel/Title", since a bare name may occur
// more than once in a file.
std::string PathOf(const GameObject& go) {
  std::string path = go.name();
  for (const GameObject* p = ParentOf(go); p; p = ParentOf(*p)) path = p->name() + "/" + path;
  return path;
}

// Like LintContent::Where, but with the object's full path in place of its name.
std::string At(const LoadedFile& f, const GameObject& go, const std::string& field) {
  return f.file + ": object '" + PathOf(go) + "': field '" + field + "'";
}

std::string Quoted(std::string_view s) {
  // Appended, not concatenated: GCC 12 warns falsely (-Wrestrict) on "\"" + string.
  std::string out(1, '"');
  out += s;
  out += '"';
  return out;
}

// Pads to at least four hex digits, as in U+0041 or U+1F600. The longest result is ten characters
// and a terminator, which fits the buffer.
std::string CodePoint(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// Rounds to the nearest whole unit, so a need of 100.4 and a box of 100 both print as 100.
std::string Units(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

// ---- languages -----------------------------------------------------------

// The languages `texts` has no text for, as "\"jp\", \"ko\"".
std::string MissingLanguages(const LangTexts& texts) {
  std::string missing;
  for (std::string_view lang : kTextLanguages) {
    // An entry with an empty string counts as missing, just like no entry.
    auto it = texts.find(std::string(lang));
    if (it != texts.end() && !it->second.empty()) continue;
    missing += (missing.empty() ? "" : ", ") + Quoted(lang);
  }
  return missing;
}

void CheckLanguages(LintReport& report) {
  for (const auto& [key, vo] : UiTextVoCfgMgr::SP()->ItemTable())
    if (std::string m = MissingLanguages(vo.LangTxt); !m.empty())
      report.Error("Configs/UiTextCfg.json: object '" + key + "': field 'LangTxt'", "no text in " + m);
  for (const auto& [id, vo] : TipVoCfgMgr::SP()->ItemTable())
    if (std::string m = MissingLanguages(vo.LangTxt); !m.empty())
      report.Error("Configs/TipCfg.json: object '" + std::to_string(id) + "': field 'LangTxt'",
                   "no text in " + m);
  // An answer is a list of pages, each checked by itself. Pages are numbered from 1 in the
  // message.
  for (const auto& [id, pages] : AnswerVoCfgMgr::SP()->ItemTable())
    for (size_t page = 0; page < pages.size(); ++page)
      if (std::string m = MissingLanguages(pages[page].LangTxt); !m.empty())
        report.Error("Configs/AnswerCfg.json: object '" + std::to_string(id) + "': field 'LangTxt'",
                     "page " + std::to_string(page + 1) + ": no text in " + m);
}

// ---- boxes ---------------------------------------------------------------

// The size in canvas units and the pixels per canvas unit of the UI a text
// lies in, on one screen.
struct Placement {
  Vec2 box;
  float pixelsPerUnit = 1;
};

// These values stand when the engine config does not load; see ReadUiSettings.
struct UiSettings {
  Vec2 reference{640, 1136};
  bool fixWidth = false;
};

// Canvas units and pixels per unit of a canvas that scales with the screen
// by the game's adaptation rule (every canvas of the game matches so).
std::pair<Vec2, float> ScaledCanvas(const LintScreen& s, Vec2 reference, bool fixWidth) {
  // uiScale is canvas units per pixel. At 0.5 a 1280x2272 screen becomes a canvas of 640x1136
  // units with 2 pixels per unit.
  const auto fit = Tamber::TBScreenAdaptation::Compute(static_cast<float>(s.width),
                                                       static_cast<float>(s.height), reference, fixWidth);
  return {{static_cast<float>(s.width) * fit.uiScale, static_cast<float>(s.height) * fit.uiScale},
          1 / fit.uiScale};
}

// Where `go` lies on screen `s`: under the root canvas of its tree, or,
// without one, in the game's UI canvas as a panel. None for objects outside
// any UI (a text in the world).
std::optional<Placement> Place(const GameObject& go, const LintScreen& s, const UiSettings& ui) {
  // Works in two steps: climb to the root to find the canvas, then come back down from the canvas
  // size to the box of `go`.
  std::vector<const GameObject*> chain;  // go first
  const GameObject* canvasObject = nullptr;
  for (const GameObject* o = &go; o; o = ParentOf(*o)) {
    // One plain Transform anywhere up the tree puts the object outside the UI.
    if (!dynamic_cast<const engine::RectTransform*>(o->transform())) return std::nullopt;
    chain.push_back(o);
    // A canvas on the topmost object counts without asking isRootCanvas. The climb goes upwards,
    // so a match higher in the tree replaces a lower one.
    if (const auto* c = o->GetComponent<engine::Canvas>(); c && !ParentOf(*o)) canvasObject = o;
    if (const auto* c = o->GetComponent<engine::Canvas>(); c && c->isRootCanvas()) canvasObject = o;
  }
  auto [size, ppu] = ScaledCanvas(s, ui.reference, ui.fixWidth);
  // Without a canvas the whole chain is resolved, its topmost object being placed directly in the
  // game's UI canvas.
  size_t top = chain.size();  // chain[top - 1] is placed in a parent of `size`
  if (canvasObject) {
    const auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    const auto* scaler = canvasObject->GetComponent<engine::CanvasScaler>();
    if (canvas->m_renderMode == engine::Canvas::RenderMode::WorldSpace) return std::nullopt;
    if (scaler && scaler->uiScaleMode() == engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
      // The reference size comes from the scaler, but the choice of fixed width still comes from
      // the game's settings.
      std::tie(size, ppu) = ScaledCanvas(s, scaler->referenceResolution(), ui.fixWidth);
    } else {
      // Fixed scale: a factor of 2 on a 1280x720 screen gives 640x360 units. The scaler's factor
      // is taken before the canvas's own.
      ppu = scaler ? scaler->m_scaleFactor : canvas->m_scaleFactor;
      // Keeps the divisions below away from zero and negative sizes.
      if (ppu <= 0) ppu = 1;
      size = {static_cast<float>(s.width) / ppu, static_cast<float>(s.height) / ppu};
    }
    while (top > 0 && chain[top - 1] != canvasObject) --top;
    // Its own anchors and sizeDelta are therefore not applied. If `go` is the canvas object, top
    // becomes 0 and the loop below does not run.
    --top;  // the canvas object is the screen
  }
  // Runs from the outermost object down to `go`, as each size depends on its parent's. Anchors 0
  // to 1 with a sizeDelta of -40 in a parent of 640 give 600; equal anchors give the sizeDelta
  // alone.
  for (size_t i = top; i-- > 0;) {
    const auto* r = static_cast<const engine::RectTransform*>(chain[i]->transform());
    size = {(r->anchorMax().x - r->anchorMin().x) * size.x + r->sizeDelta().x,
            (r->anchorMax().y - r->anchorMin().y) * size.y + r->sizeDelta().y};
  }
  return Placement{size, ppu};
}

// ---- layout --------------------------------------------------------------

// One text as a player reads it: the string, the language it is drawn for
// (empty: the Text's own) and where it comes from.
struct Shown {
  std::string text;
  std::string language;
  std::string source;  // "key \"tip.show\"", "Configs/TipCfg.json 3"
};

// Owns a detached object whose Text is refilled for each string. m_scratch owns that Text and
// m_text only points to it, so the two must live together.
class LayoutCheck {
 public:
  LayoutCheck(LintReport& report, UiSettings ui)
      : m_report(report), m_ui(ui), m_scratch(GameObject::CreateDetached("TextLint", true)) {
    m_text = m_scratch->AddComponent<engine::Text>();
  }

  void Check(const LoadedFile& f, const GameObject& go, const engine::Text& text,
             const std::vector<Shown>& shown) {
    // The settings stay the same for all strings of one call; only the text and language change in
    // the loop.
    CopySettings(text);
    const std::string where = At(f, go, "Text");
    for (const Shown& s : shown) {
      m_text->m_text = s.text;
      // Set for every string, so the language of the one before does not carry over.
      m_text->m_language = s.language.empty() ? text.m_language : s.language;
      const std::string what = s.source + (s.language.empty() ? "" : " in " + Quoted(s.language));
      bool first = true;
      for (const LintScreen& screen : kLintScreens) {
        const std::optional<Placement> place = Place(go, screen, m_ui);
        // Whether an object lies in the UI does not depend on the screen, so the first failure
        // ends the loop. Texts outside the UI thus get no glyph check either.
        if (!place) break;
        const engine::TextFit fit = m_text->Fit(place->box, place->pixelsPerUnit);
        // Missing glyphs are reported for the first screen only, to avoid repeating the same
        // finding for each size.
        if (first && !fit.missing.empty()) {
          std::string chars;
          for (char32_t c : fit.missing) {
            if (!chars.empty()) chars += ' ';
            chars += CodePoint(c);
          }
          m_report.Error(where, what + ": no glyph in the font for " + Quoted(m_text->resolvedLanguage()) +
                                    " for " + chars);
        }
        first = false;
        const std::string at = " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // At most one size finding per screen: a split word is reported in place of the overflow.
        if (fit.splitWord)
          m_report.Error(where,
                         what + at + ": a word is wider than the box (" + Units(place->box.x) + " units)");
        else if (fit.overflows)
          m_report.Error(where, what + at + ": " + std::to_string(fit.lines) + " lines need " +
                                    Units(fit.needed.x) + "x" + Units(fit.needed.y) + " units, the box is " +
                                    Units(place->box.x) + "x" + Units(place->box.y));
      }
    }
  }

 private:
  // A Text setting that affects Fit must be copied here, or the check measures with whatever the
  // scratch Text holds instead.
  void CopySettings(const engine::Text& t) {
    m_text->m_font = t.m_font;
    m_text->m_fontSize = t.m_fontSize;
    m_text->m_fontStyle = t.m_fontStyle;
    m_text->m_lineSpacing = t.m_lineSpacing;
    m_text->m_alignment = t.m_alignment;
    m_text->m_horizontalOverflow = t.m_horizontalOverflow;
    m_text->m_verticalOverflow = t.m_verticalOverflow;
    m_text->m_resizeTextForBestFit = t.m_resizeTextForBestFit;
    m_text->m_resizeTextMinSize = t.m_resizeTextMinSize;
    m_text->m_resizeTextMaxSize = t.m_resizeTextMaxSize;
  }

  LintReport& m_report;
  UiSettings m_ui;
  std::unique_ptr<GameObject> m_scratch;
  engine::Text* m_text = nullptr;
};

// Gives one entry per language. Empty strings are kept, unlike in TableTextsOf.
std::vector<Shown> KeyTexts(const UiTextVo& vo) {
  std::vector<Shown> out;
  for (std::string_view lang : kTextLanguages)
    out.push_back({vo.GetLang(lang), std::string(lang), "key " + Quoted(vo.Key)});
  return out;
}

// Returns the whole table in every language, so a table box is measured against all of its rows
// rather than the one it shows at a given moment.
std::vector<Shown> TableTextsOf(TableTexts table) {
  std::vector<Shown> out;
  auto add = [&out](const LangTexts& texts, const std::string& source) {
    for (std::string_view lang : kTextLanguages) {
      const std::string& t = LangTextFor(texts, lang);
      // An empty string has nothing to lay out.
      if (!t.empty()) out.push_back({t, std::string(lang), source});
    }
  };
  if (table == TableTexts::Tips) {
    for (const auto& [id, vo] : TipVoCfgMgr::SP()->ItemTable())
      add(vo.LangTxt, "Configs/TipCfg.json " + std::to_string(id));
  } else {
    for (const auto& [id, pages] : AnswerVoCfgMgr::SP()->ItemTable())
      for (size_t p = 0; p < pages.size(); ++p)
        add(pages[p].LangTxt,
            "Configs/AnswerCfg.json " + std::to_string(id) + " page " + std::to_string(p + 1));
  }
  return out;
}

UiSettings ReadUiSettings() {
  UiSettings ui;
  // A config that does not load adds no finding here; the defaults of UiSettings are used.
  auto config =
      engine::Resources::TryLoad<Tamber::TBEngineConfig>(Tamber::TBEngineConfig::TBEngineConfigFileName);
  if (config.ok()) {
    ui.reference = (*config)->ReferenceResolution();
    ui.fixWidth = (*config)->GetScreenAdaptationEnum() == Tamber::ScreenAdaptationEnum::FixWidth;
  }
  return ui;
}

}  // namespace

void CheckTexts(const LintContent& content, LintReport& report) {
  CheckLanguages(report);

  // The boxes of table texts, by the Text that shows them.
  std::map<const engine::Text*, TableTexts> tableBoxes;
  // A separate walk, completed before the layout walk: `find` may return a Text on another object
  // than the one it is given, and that object could come earlier in the order.
  content.ForEachObject([&tableBoxes](const LoadedFile&, const GameObject& go) {
    // A box without a `find` function is skipped. If two boxes return the same Text, the later one
    // decides the table.
    for (const TableTextBox& box : TableTextBoxes())
      if (const engine::Text* t = box.find ? box.find(go) : nullptr) tableBoxes[t] = box.table;
  });

  LayoutCheck layout(report, ReadUiSettings());
  content.ForEachObject([&](const LoadedFile& f, const GameObject& go) {
    const auto* lang = go.GetComponent<LWLangText>();
    if (lang) {
      // The object needs no Text for this check; a bad key is reported either way.
      if (lang->m_Key.empty())
        report.Error(At(f, go, "LWLangText.m_Key"), "no key");
      else if (!UiTextVoCfgMgr::SP()->GetConfig(lang->m_Key))
        report.Error(At(f, go, "LWLangText.m_Key"),
                     "no text " + Quoted(lang->m_Key) + " in Configs/UiTextCfg");
    }
    const auto* text = go.GetComponent<engine::Text>();
    if (!text) return;
    if (lang) {
      // A key without a record was reported above, so its layout is passed over. The Text's own
      // string is not measured instead.
      if (const UiTextVo* vo = UiTextVoCfgMgr::SP()->GetConfig(lang->m_Key))
        layout.Check(f, go, *text, KeyTexts(*vo));
    } else if (auto it = tableBoxes.find(text); it != tableBoxes.end()) {
      layout.Check(f, go, *text, TableTextsOf(it->second));
    } else if (!text->m_text.empty()) {
      // The empty language makes Check use the language set on the Text itself.
      layout.Check(f, go, *text, {{text->m_text, "", "its text"}});
    }
  });
}

}  // namespace lockwise::lint

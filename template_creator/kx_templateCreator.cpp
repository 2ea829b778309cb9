/*
 * Lays out the page and passes reloading and saving on to its three panels, in the order material,
 * document, supplier. The page touches no list or database itself: it calls the panels and
 * combines their results. Saving yields one success message when all three return true, and
 * otherwise the page adds no message of its own.
 */
#include "kx_templateCreator.h"

#include "kx_docTplCreator.h"
#include "kx_matTplCreator.h"
#include "kx_messageBox.h"
#include "kx_supTplCreator.h"

#include <spdlog/spdlog.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

const int kx_templateCreator::m_id_btn_save = 5003;

wxBEGIN_EVENT_TABLE(kx_templateCreator, wxPanel)
    EVT_BUTTON(kx_templateCreator::m_id_btn_save, kx_templateCreator::onClick_btn_save)
wxEND_EVENT_TABLE()

namespace
{
// One UTF-8 literal in pieces; it has to be decoded with FromUTF8, since a plain conversion would
// depend on the locale.
const char* const instructions =
    "填写方法:\n"
    "1，推荐直接点击填充按钮，使用预设的方案进行模板类型填充\n"
    "2，使用添加按钮添加一行值\n"
    "注意事项：\n"
    "1，在创建编码模板类型时，务必全盘规划之后再动手，一旦创建模板分类不能更改\n"
    "2，如已经创建完模板但不满足要求，请使用新建按钮重新创建一个编码分类文件\n"
    "3，手动创建的模板ID必须是一个正整数，且小于500";
} // namespace

kx_templateCreator::kx_templateCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(5);

    txt_help = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY);
    txt_help->SetValue(wxString::FromUTF8(instructions));
    sizer->Add(txt_help, 1, wxEXPAND | wxALL, border);

    btn_save = new wxButton(this, m_id_btn_save, wxS("保存"));
    sizer->Add(btn_save, 0, wxALL, border);

    auto* panels = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 2 against the help text's 1: with 600 pixels left beside the button row, the help
    // gets about 200 and the panels 400, if their minimum sizes allow.
    sizer->Add(panels, 2, wxEXPAND | wxALL, 5);
    m_materialPanel = new kx_matTplCreator(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                           wxPanelNameStr);
    m_documentPanel = new kx_docTplCreator(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                           wxPanelNameStr);
    m_supplierPanel = new kx_supTplCreator(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                           wxPanelNameStr);
    panels->Add(m_materialPanel, 1, wxEXPAND, 0);
    panels->Add(m_documentPanel, 1, wxEXPAND | wxLEFT, 5);
    panels->Add(m_supplierPanel, 1, wxEXPAND | wxLEFT, 5);

    SetSizer(sizer);
}

// The child windows belong to this panel and wxWidgets destroys them with it, so the raw pointers
// need no delete.
kx_templateCreator::~kx_templateCreator() = default;

void kx_templateCreator::reloadDataIntoList()
{
    m_materialPanel->reloadDataIntoList();
    m_documentPanel->reloadDataIntoList();
    m_supplierPanel->reloadDataIntoList();
}

// Every panel saves even when one before it failed; only a save that stored
// all three lists is reported as a success.
void kx_templateCreator::onClick_btn_save(wxCommandEvent&)
{
    // The results go into locals first because calls joined by && would stop at the first false. A
    // later failure does not undo an earlier save here: if the documents fail, the stored
    // materials stay.
    const bool materialsStored = m_materialPanel->save();
    const bool documentsStored = m_documentPanel->save();
    const bool suppliersStored = m_supplierPanel->save();
    if (!(materialsStored && documentsStored && suppliersStored))
        return;
    SPDLOG_INFO("Success to create all default template(material document supplyer)");
    kx_showUncentredBox(wxS("已成功保存数据，现在你将无法再对模板进行编辑"), wxS("保存成功"), tp_boxIcon::information,
                        this);
}

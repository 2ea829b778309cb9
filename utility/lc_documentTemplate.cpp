/*
 * Translates between document kind letters and their display names by searching one parallel array
 * and taking the partner from the other.
 */
#include "lc_documentTemplate.h"

#include "kx_lookup.h"

const wxString lc_documentTemplate::m_typeName = wxS("文档");
// Follows the order of m_value: the ninth name belongs to 'J', as the letters skip 'I'.
const wxString lc_documentTemplate::m_text[m_qtyItems] = {
    wxS("需求规格书"), wxS("规格书"), wxS("自述文件"), wxS("质量控制要点"),
    wxS("装配图"), wxS("印刷文件"), wxS("标准作业指导书"), wxS("标准检验指导书"),
    wxS("用户手册"), wxS("快速手册"), wxS("维修手册"), wxS("施工指导书"),
    wxS("机械结构图纸"), wxS("PCB图纸"), wxS("贴片加工文件"), wxS("文档模板"),
    wxS("流程用文件"), wxS("测试指导书"), wxS("报告"), wxS("PCB原理图"),
    wxS("PCB Layout文件"), wxS("证书"), wxS("标准规范"),
};

wxString lc_documentTemplate::getText(char letter)
{
    return pairedOrFirst(m_value, m_text, letter);
}

char lc_documentTemplate::getValue(const wxString& name)
{
    return pairedOrFirst(m_text, m_value, name);
}

// The data tables' own texts, as code page 936 bytes in every build (the native build does not
// convert literals, so they are spelled as byte escapes with the text beside them).
#pragma once

namespace table_text {

// 加载%s脚本不成功！
constexpr char kLoadFailed[] = "\xBC\xD3\xD4\xD8%s\xBD\xC5\xB1\xBE\xB2\xBB\xB3\xC9\xB9\xA6\xA3\xA1";
// 警告：物品ID出现重复！[%d]
constexpr char kGoodsIdRepeated[] =
    "\xBE\xAF\xB8\xE6\xA3\xBA\xCE\xEF\xC6\xB7ID\xB3\xF6\xCF\xD6\xD6\xD8\xB8\xB4\xA3\xA1[%d]";
// 配置文件 %s 等级 =%d 职位= %d重复
constexpr char kClanPosRepeated[] =
    "\xC5\xE4\xD6\xC3\xCE\xC4\xBC\xFE %s \xB5\xC8\xBC\xB6 =%d \xD6\xB0\xCE\xBB= %d\xD6\xD8\xB8\xB4";
// 新宝石系统 创建配置失败
constexpr char kGemInlayFailed[] =
    "\xD0\xC2\xB1\xA6\xCA\xAF\xCF\xB5\xCD\xB3 \xB4\xB4\xBD\xA8\xC5\xE4\xD6\xC3\xCA\xA7\xB0\xDC";
constexpr char kQuadrantFailed[] = "m_ConfigMSQuadrant";

// Occupation names, index 0 standing in for every unknown occupation.
constexpr const char* kOccupationNames[6] = {
    "\xCE\xB4\xC3\xF7\xC8\xB7\xB5\xC4",  // 未明确的
    "\xD5\xBD\xCA\xBF",                  // 战士
    "\xB7\xA8\xCA\xA6",                  // 法师
    "\xBB\xC3\xCA\xA6",                  // 幻师
    "\xB0\xB5\xCE\xD7",                  // 暗巫
    "\xB9\xAD\xCA\xD6",                  // 弓手
};

}  // namespace table_text

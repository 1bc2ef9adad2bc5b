// The library's catalogue: its topics and names in the Function
// Reference's order, the views the browser reads built from its rows, and
// descriptions that fit the description box.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "catalogue.h"

namespace {

using namespace tazu::catalogue;

TEST(Catalogue, TopicsInOrderWithTheirCounts) {
  const char* topics[] = {"Dialog functions", "Expanded memory", "Extended memory", "File", "Keyboard",
                          "Mouse", "User-interface", "Video", "Other"};
  const int counts[] = {14, 22, 19, 32, 26, 14, 38, 39, 25};
  const char* formats[] = {"Dialog %s", "Expanded Memory %s", "Extended Memory %s", "File related %s",
                           "Keyboard related %s", "Mouse related %s", "User-interface related %s",
                           "Video related %s", "Other %s"};
  int entries = 0;
  std::set<std::string> functions;
  for (int t = 0; t < kTopics; ++t) {
    EXPECT_STREQ(TopicNames()[t], topics[t]);
    const Topic& topic = TopicAt(t);
    EXPECT_STREQ(topic.Name, topics[t]);
    EXPECT_STREQ(topic.HelpFormat, formats[t]);
    EXPECT_EQ(topic.Count, counts[t]) << topics[t];
    int n = 0;
    for (; topic.Names[n]; ++n) {
      functions.insert(topic.Names[n]);
      const Function& row = topic.Rows[n];
      EXPECT_STREQ(row.Name, topic.Names[n]);
      EXPECT_EQ(row.Topic, t) << row.Name;
      EXPECT_TRUE(row.Listed) << row.Name;
    }
    EXPECT_EQ(n, counts[t]) << topics[t] << ": the names end with a null pointer after the last";
    entries += n;
  }
  EXPECT_EQ(TopicNames()[kTopics], nullptr);
  EXPECT_EQ(entries, 229);
  EXPECT_EQ(functions.size(), 227u) << "SetShadowColor and TagList2 stand under two topics";
}

// Every name of the catalogue, topic after topic, in list order.
TEST(Catalogue, EveryNameInItsPlace) {
  const char* expected =
      "Calendar FieldCheck Fields2 LineEditor ListWindow LW_MoveTo MenuSystem MouseButton ScrollWindow Select "
      "SW_MoveTo TagItem TagList2 TextWindow | "
      "EMS_Alloc EMS_AvailableLogPages EMS_Exchange EMS_Free EMS_GetAllHandlePages EMS_GetHandleCount "
      "EMS_GetHandleName EMS_GetHandlePages EMS_GetNamedHandle EMS_Init EMS_Map EMS_MapMultipleEMS EMS_Move "
      "EMS_PageAdress EMS_Realloc EMS_RestorePageMap EMS_SavePageMap EMS_SetHandleName EMS_Status "
      "EMS_TotalLogPages EMS_TotalPhPages EMS_Version | "
      "XMS_AllocExtended XMS_FreeExtended XMS_GetEMBHandleInfo XMS_GetVersion XMS_GlobalEnableA20 "
      "XMS_GlobalDisableA20 XMS_Init XMS_LocalEnableA20 XMS_LocalDisableA20 XMS_LockExtended XMS_MoveExtended "
      "XMS_QueryA20 XMS_QueryFreeExtended XMS_ReallocExtended XMS_ReleaseHMA XMS_ReleaseUMB XMS_RequestHMA "
      "XMS_RequestUMB XMS_UnlockExtended | "
      "AddExtension Buf2Disk ChangeExtension CloseFile CreateFile DeleteFile FileBox FileBox2 FileBox3 File2Buf "
      "FindFirst FindNext GetCurrentDir GetDefaultDrive GetDiskFreeSpace GetFiles GetFileMode GetFilePt "
      "GetFileSize HBuf2Disk HFile2Buf MakeDir MoveFilePt MoveFilePt2Offset OpenFile ReadFile RemoveExtension "
      "RemoveDir RenameFile SetFileMode WFileBox WriteFile | "
      "CheckChar ClearKeyBuf EnhancedKeyboard GetExtendedAscii GetKey GetString KeyReady KeyStatus "
      "MCR_CloseFile MCR_Init MCR_MacroDisable MCR_MacroEnable MCR_MacroExist MCR_Play MCR_ReadFile MCR_Record "
      "MCR_RecordKey MCR_RegisterBackF MCR_RegisterMacro MCR_RegisterTrapKey MCR_Report MCR_SaveMacro "
      "MCR_UnregisterBackF MCR_UnregisterMacro MCR_UnregisterTrapKey WaitKeyMouse | "
      "CheckMouseButton CheckMouse DisableMouse DrawMouseButton HideMouse InitMouse ResetMouse ResetMouseCur "
      "SetHorLimit SetMouseCur SetMouseIsr SetMousePos SetVerLimit ShowMouse | "
      "CheckItemList C_SetUserLang DialogBox DrawItemList EB_SetUserLang ErrorBox ErrorShadowOff ErrorShadowOn "
      "FB_SetUserLang FB3_SetUserLang Fields InitUserError Int24ShadowOff Int24ShadowOn I24_SetUserLang "
      "ListManager Menu MessageOff MessageOn MessageShadowOff MessageShadowOn MouseMenu PopMenu ScrollList "
      "SetInt24Colors SetErrorBoxColor SetDialogColor SetShadowColor TagList TagList2 TagMenu TL_SetUserLang "
      "WF_SetUserLang YesNo YesNoShadowOff YesNoShadowOn YNSetPosition YN_SetUserLang | "
      "BigCursor Box Center ChangeDumpColor Cls CursorOff CursorOn DrawBoxLine DrawLine FillBlock GetCurLine "
      "GetCurCol GetCurSize GSSBox InitVideo PushCursor PopCursor ScreenDump ScrollDown ScrollUp SetCurPos "
      "SetCurSize SetShadowColor SetUserBox SetUserBoxLine SetVideoMode SetVideoPage SetVideo25 SetVideo28 "
      "SetVideo4350 Shadow Video VideoConfig Window WriteChar WriteOffLen WriteOffset WriteScreen "
      "WriteScreenLen | "
      "BackgroundOn BackgroundOff Beep Bin2Ascii Date2Num DaysPerMonth Dissolve GetDate GetFreeMem GetTime "
      "Huge2Far LeapYear Num2Date PercentBar SetBin2AsciiDel ShellSort SortPointers Sound SoundOff SoundOn "
      "StopWatch TrapInt23 TrapInt24 TSound WaitTime";
  std::string listed;
  for (int t = 0; t < kTopics; ++t) {
    if (t > 0) listed += " | ";
    for (int i = 0; TopicAt(t).Names[i]; ++i) listed.append(i ? " " : "").append(TopicAt(t).Names[i]);
  }
  EXPECT_EQ(listed, expected);
}

// The description box's text area is three rows from column 9 to 72.
TEST(Catalogue, DescriptionsFitTheBox) {
  for (const Function& row : Functions()) {
    if (!row.Listed) continue;
    std::string_view d = row.Description;
    SCOPED_TRACE(row.Name);
    ASSERT_FALSE(d.empty());
    int lines = 1;
    size_t start = 0;
    for (size_t nl; (nl = d.find('\n', start)) != std::string_view::npos; start = nl + 1, ++lines)
      EXPECT_LE(nl - start, 64u);
    EXPECT_LE(d.size() - start, 64u);
    EXPECT_LE(lines, 3);
  }
}

// The descriptions that the program's other screens quote word for word.
TEST(Catalogue, QuotedDescriptions) {
  auto find = [](const char* name) -> std::string {
    for (const Function& row : Functions())
      if (std::strcmp(row.Name, name) == 0) return row.Description;
    return "";
  };
  EXPECT_EQ(find("Box"), "Draws a box to the screen. Draws only the box's frame and does\nnot fill the box's interior.");
  EXPECT_EQ(find("GetFiles"), "Gets the files that match the specified search string and\nattributes.");
  EXPECT_EQ(find("EMS_Status"), "Indicates whether the memory manager is present and the\nhardware is working correctly.");
  EXPECT_EQ(find("XMS_RequestHMA"), "Reserve the 64K-16 byte high memory area (HMA).");
  EXPECT_EQ(find("MouseButton"), "Draw and handles a mouse button. Like the < EXIT > prompt.");
  EXPECT_EQ(find("Fields2"),
            "Lets you integrate various dialog type functions to design very\npowerful data entry and dialog "
            "screens like this one.");
  EXPECT_EQ(find("Bin2Ascii"), "Converts a long integer numbers to ASCII, adds commas to number.");
  EXPECT_EQ(find("ShellSort"), "Sorts an array using the shell sort algorithm.");
  EXPECT_EQ(find("SortPointers"), "Sorts an array of pointers that hold the address of strings in\nalphabetical order.");
  EXPECT_EQ(find("SetBin2AsciiDel"),
            "Permits changing the comma used in the display of numbers when\nusing the Bin2Ascii function to periods.");
  EXPECT_EQ(find("Calendar"), "Displays a calendar for a given month and year.");
  EXPECT_EQ(find("TextWindow"), "Displays text into a window.");
  EXPECT_EQ(find("FieldCheck"),
            "Receives messages from Fields2 and must act upon them by\nreturning messages telling the action to take.");
  EXPECT_NE(find("ScrollWindow").find("The TOPICS window\nis a ScrollWindow."), std::string::npos);
  EXPECT_NE(find("ListWindow").find("The FUNCTIONS window\nis a ListWindow."), std::string::npos);
  EXPECT_NE(find("FileBox2").find("Allows to change various display parameters."), std::string::npos);
}

}  // namespace

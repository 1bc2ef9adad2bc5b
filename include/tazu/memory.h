// Expanded and extended memory: the EMS and XMS manager interfaces.
//
// EMS functions return the manager's status (0 = success, 80h and above a
// LIM error code); XMS functions return 1 on success, else the manager's
// XMS error code, or 0 when there is no manager.  Out-parameters are
// written only on success unless noted.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

// Move descriptor of EMS_Move and EMS_Exchange (memory type 0 is
// conventional memory at SegPage:Offset, 1 expanded memory of Handle
// from logical page SegPage, Offset bytes in).
typedef struct EMSMoveData EMSMoveData;
struct EMSMoveData {
  uint32_t Length;
  uint8_t SourceType;
  uint16_t SourceHandle;
  uint16_t SourceOffset;
  uint16_t SourceSegPage;
  uint8_t DestType;
  uint16_t DestHandle;
  uint16_t DestOffset;
  uint16_t DestSegPage;
};

// One entry of EMS_GetAllHandlePages.
typedef struct EMSHandlePagesData EMSHandlePagesData;
struct EMSHandlePagesData {
  uint16_t Handle;
  uint16_t Pages;
};

// One pair of EMS_MapMultipleEMS; LogPage FFFFh unmaps.
typedef struct EMSMapData EMSMapData;
struct EMSMapData {
  uint16_t LogPage;
  uint16_t PhPage;
};

// Move structure of XMS_MoveExtended; a handle of 0 means conventional
// memory, its offset then being a segment:offset pointer (segment high).
typedef struct XMSMoveData XMSMoveData;
struct XMSMoveData {
  uint32_t Length;  // even
  uint16_t SourceHandle;
  uint32_t SourceOffset;
  uint16_t DestHandle;
  uint32_t DestOffset;
};

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(EMSMoveData) == 18 && sizeof(XMSMoveData) == 16);
#endif

// -------------------------------------------------------------- EMS

int16_t EMS_Init(void);  // 0 = an EMM is present and working, 1 = none
int16_t EMS_Status(void);
int16_t EMS_TotalLogPages(uint16_t* pages);
int16_t EMS_AvailableLogPages(uint16_t* pages);
void EMS_TotalPhPages(int16_t* pages);
int16_t EMS_Alloc(int16_t* handle, uint16_t pages);
int16_t EMS_Map(int16_t handle, int16_t physical, int16_t logical);
int16_t EMS_Free(int16_t handle);
int16_t EMS_Version(uint16_t* version);
int16_t EMS_SavePageMap(int16_t handle);
int16_t EMS_RestorePageMap(int16_t handle);
int16_t EMS_GetHandleCount(int16_t* count);
int16_t EMS_GetHandlePages(int16_t handle, int16_t* pages);
int16_t EMS_GetAllHandlePages(EMSHandlePagesData* array, int16_t* count);
int16_t EMS_MapMultipleEMS(int16_t handle, int16_t count, EMSMapData* pairs);
int16_t EMS_Realloc(int16_t handle, uint16_t pages);
int16_t EMS_PageAdress(int16_t physical, uint8_t** address);
int16_t EMS_Move(EMSMoveData* move);
int16_t EMS_Exchange(EMSMoveData* move);
int16_t EMS_GetHandleName(int16_t handle, char* name);  // 8 characters, not terminated
int16_t EMS_SetHandleName(int16_t handle, const char* name);
int16_t EMS_GetNamedHandle(const char* name, int16_t* handle);

// -------------------------------------------------------------- XMS

int16_t XMS_Init(void);  // 1 = a manager is installed, 0 = none
int16_t XMS_GetVersion(uint16_t* version);
int16_t XMS_RequestHMA(void);
int16_t XMS_ReleaseHMA(void);
int16_t XMS_GlobalEnableA20(void);
int16_t XMS_GlobalDisableA20(void);
int16_t XMS_LocalEnableA20(void);
int16_t XMS_LocalDisableA20(void);
int16_t XMS_QueryA20(int16_t* enabled);
int16_t XMS_QueryFreeExtended(uint16_t* largest, uint16_t* total);  // KB
int16_t XMS_AllocExtended(int16_t* handle, uint16_t kb);
int16_t XMS_FreeExtended(int16_t handle);
int16_t XMS_MoveExtended(XMSMoveData* move);
int16_t XMS_LockExtended(int16_t handle, uint32_t* linear);
int16_t XMS_UnlockExtended(int16_t handle);
int16_t XMS_GetEMBHandleInfo(int16_t handle, int16_t* locks, int16_t* free_handles, uint16_t* kb);
int16_t XMS_ReallocExtended(int16_t handle, uint16_t kb);
// On B0h writes the largest available block (paragraphs) to *largest.
int16_t XMS_RequestUMB(uint16_t paras, uint8_t** block, uint16_t* largest);
int16_t XMS_ReleaseUMB(uint8_t* block);

#ifdef __cplusplus
}  // extern "C"
#endif

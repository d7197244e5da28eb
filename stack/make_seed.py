#!/usr/bin/python3
"""Writes tests/fixtures/seed.sql, the demo and test data of nv_inhouse.

Run: /usr/bin/python3 stack/make_seed.py  (deterministic; the same file every time)

Every date in the output is an SQL expression relative to the day the file is loaded,
so the demo always has requests registered and finished today and yesterday. Day
offsets below count days before today (negative = in the future); FRI stands for the
previous Friday (1 to 7 days back).
"""
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "fixtures", "seed.sql")
R = random.Random(4831)
FRI = "FRI"
TOTAL_ISSUES = 300
CRLF = "\r\n"

# ---------------------------------------------------------------- reference tables

ISSUE_CODES = [
    ("01", ["미정", "가능", "불가", "보류", "견적"]),
    ("05", ["미정", "작업예정", "작업보류", "작업불가", "작업완료"]),
    ("06", ["요청", "접수", "검수요청", "검수완료", "재요청"]),
    ("07", ["해당없음", "내버그", "남버그", "외부버그", "노버그"]),
    ("09", ["개선", "A/S", "신규", "기타"]),
    ("10", ["미확인", "확인", "반려", "보류"]),
]

# id, name, deptcode, level, hidden, joindate, groupcode; every password is "1234"
PASSWORD = "1234"
USERS = [
    ("norva", "시스템관리자", 0, 0, 0, "2005-01-03", 0),
    ("pqa", "박정훈", 2, 0, 0, "2006-03-02", 1),
    ("kimcs", "김철수", 2, 1, 0, "2012-07-16", 1),
    ("leeyh", "이영희", 2, 1, 0, "2014-02-03", 1),
    ("honggd", "홍길동", 2, 1, 0, "2010-09-01", 1),
    ("choimh", "최민호", 2, 1, 0, "2019-04-01", 1),
    ("jungsy", "정수연", 2, 1, 0, "2022-01-10", 1),
    ("seomj", "서민준", 2, 1, 1, "2015-05-18", 1),
    ("tlm", "정태림", 1, 0, 0, "2008-11-03", 0),
    ("parksj", "박선주", 1, 1, 0, "2013-03-04", 0),
    ("kimmj", "김민지", 1, 1, 0, "2020-08-17", 0),
    ("leejh", "이재훈", 1, 1, 0, "2023-02-01", 0),
    ("zrk", "조현우", 3, 0, 0, "2009-06-01", 0),
    ("kangys", "강영수", 3, 1, 0, "2016-10-04", 0),
    ("yoonhj", "윤혜진", 3, 1, 0, "2021-05-24", 0),
    ("autoreg", "자동접수", 1, 99, 0, "2018-01-02", 0),
]
NAME = {u[0]: u[1] for u in USERS}
ACTIVE_DEVS = ["김철수", "이영희", "홍길동", "최민호", "정수연"]
STAFF_1 = ["정태림", "박선주", "김민지", "이재훈"]
STAFF_3 = ["조현우", "강영수", "윤혜진"]

# code, name, chargeid, hidden, issue_open, sortord, content group
PARTS = [
    (25, "통합ERP", "kimcs", 0, 1, 10, "acc"),
    (46, "통합ERP 회계", "kimcs", 0, 1, 11, "acc"),
    (47, "통합ERP 물류", "honggd", 0, 1, 12, "log"),
    (68, "통합ERP 생산", "choimh", 0, 1, 13, "log"),
    (69, "통합ERP 급여", "leeyh", 0, 1, 14, "pay"),
    (86, "통합ERP 웹", "jungsy", 0, 1, 15, "web"),
    (1, "세무회계", "kimcs", 0, 1, 20, "acc"),
    (12, "전자세금계산서", "kimcs", 0, 1, 21, "acc"),
    (62, "경영보고서", "leeyh", 0, 1, 22, "acc"),
    (2, "급여관리", "leeyh", 0, 1, 30, "pay"),
    (3, "인사관리", "leeyh", 0, 1, 31, "pay"),
    (5, "재고관리", "honggd", 0, 1, 40, "log"),
    (7, "판매관리", "choimh", 0, 1, 41, "log"),
    (9, "구매관리", "choimh", 0, 1, 42, "log"),
    (28, "POS연동", "honggd", 0, 1, 43, "log"),
    (15, "전자결재", "jungsy", 0, 1, 50, "web"),
    (18, "그룹웨어", "jungsy", 0, 1, 51, "web"),
    (21, "모바일앱", "jungsy", 0, 1, 52, "web"),
    (31, "홈페이지", "", 0, 1, 53, "web"),
    (33, "문자발송", "leeyh", 0, 1, 54, "web"),
    (36, "회원관리", "choimh", 0, 1, 55, "web"),
    (40, "예약관리", "jungsy", 0, 1, 56, "web"),
    (80, "API 연동", "choimh", 0, 1, 57, "web"),
    (50, "데이터변환", "honggd", 0, 1, 60, "misc"),
    (53, "원격지원", "kimcs", 0, 1, 61, "misc"),
    (55, "방문지원", "leeyh", 0, 1, 62, "misc"),
    (60, "주문개발", "honggd", 0, 1, 70, "misc"),
    (90, "기타", "pqa", 0, 1, 90, "misc"),
    (72, "설치프로그램", "jungsy", 0, 0, 95, "misc"),
    (75, "구버전 회계", "seomj", 1, 1, 99, "acc"),
]
PART = {p[0]: p for p in PARTS}
OPEN_PARTS = [p[0] for p in PARTS if p[3] == 0 and p[4] == 1]
# products that get most of the requests
PART_WEIGHT = {25: 6, 46: 10, 47: 7, 68: 4, 69: 6, 86: 5, 1: 8, 12: 5, 2: 6, 5: 5, 7: 5,
               21: 4, 15: 3, 33: 3, 28: 3, 31: 2, 60: 3, 53: 2, 55: 1, 90: 2}


def charge_name(code):
    cid = PART[code][2]
    return NAME[cid] if cid else ""


# ---------------------------------------------------------------- text pools

REQUESTS = {
    "acc": [
        "거래처 원장 조회시 이월잔액이 맞지 않습니다.",
        "부가세 신고서 서식이 변경되어 수정 요청드립니다.",
        "전표 일괄 삭제 기능 추가 요청",
        "결산 재무제표 출력시 페이지가 넘어가면 합계가 누락됩니다.",
        "계정과목 검색시 코드로도 찾을 수 있게 해주세요.",
        "매입매출장 엑셀 저장시 날짜가 문자로 저장됩니다.",
        "법인카드 사용내역 불러오기가 되지 않습니다.",
        "세금계산서 발행시 비고란 글자수를 늘려주세요.",
        "월별 손익 보고서에 전년 동월 비교 항목 추가 요청",
        "미지급금 명세서 합계가 두번 더해져 나옵니다.",
    ],
    "pay": [
        "급여대장 출력시 공제합계가 0으로 나옵니다.",
        "연말정산 의료비 명세 입력 화면에서 저장이 되지 않습니다.",
        "4대보험 요율 변경 반영 요청",
        "퇴직금 계산시 평균임금 산정 기간이 잘못 적용됩니다.",
        "사원 등록시 주민번호 중복 확인 기능 요청",
        "근태 집계표에 야간근무 시간 항목 추가",
        "급여명세서 메일 발송시 첨부파일이 깨집니다.",
        "인사기록카드 사진이 출력되지 않습니다.",
    ],
    "log": [
        "재고 수불부의 기말재고가 실사 재고와 다릅니다.",
        "출고 등록시 바코드 스캔 후 수량이 두번 입력됩니다.",
        "판매 단가를 거래처별로 다르게 관리하고 싶습니다.",
        "발주서 출력 양식에 납기일자 추가 요청",
        "POS 매출 연동시 일부 품목이 누락됩니다.",
        "창고 이동 내역 조회 속도가 너무 느립니다.",
        "생산 실적 등록시 불량 수량 입력란 추가",
        "품목 코드 일괄 변경 기능 요청",
    ],
    "web": [
        "결재 문서가 올라가도 결재권자에게 알림이 가지 않습니다.",
        "앱에서 로그인 후 화면이 하얗게 나옵니다.",
        "게시판 글쓰기에서 첨부파일 용량 제한 완화 요청",
        "회원 검색시 휴대폰 뒷자리로도 검색되게 해주세요.",
        "예약 현황 달력에 공휴일 표시 요청",
        "발송 결과 조회에서 실패 사유가 나오지 않습니다.",
        "일정 공유시 참석자 목록이 보이지 않습니다.",
        "인증키 만료 전에 안내 메일이 가도록 해주세요.",
        "엑셀 다운로드시 한글 파일명이 깨집니다.",
    ],
    "misc": [
        "기존 프로그램 자료를 새 버전으로 변환 요청",
        "프로그램 재설치 부탁드립니다.",
        "서버 이전 후 접속 설정 변경 요청",
        "업체 전용 출력 양식 제작 요청",
        "사용자 교육 자료 요청",
        "사용자별 메뉴 권한 설정 방법 문의",
    ],
}
NEW_WORK = [
    "신규 업체 전용 모듈 개발 요청",
    "거래처 포털 연동 프로그램 신규 개발",
    "모바일 주문 화면 신규 개발 요청",
    "매장별 실적 대시보드 신규 개발",
]
DETAILS = [
    "- 업체 담당자: 김과장 (02-555-1234)",
    "- 오늘 오후까지 처리 부탁드립니다.",
    "- 재현 방법: 조회 화면에서 기간을 한달 이상으로 지정",
    "- 지난주 업데이트 이후부터 발생한다고 합니다.",
    "- 원격 접속 번호는 업체에 문의 바랍니다.",
    "- 첨부한 화면 참고 부탁드립니다.",
    "- 다른 업체도 같은 요청이 있었습니다.",
    "- 견적 먼저 부탁드립니다.",
    "- 월말 마감 전까지 필요합니다.",
]
CUSTOMERS = [
    "(주)한빛상사", "대성산업", "미래약품", "서울식품(주)", "동해물산", "청솔회계법인",
    "나래유통", "우리정밀", "가온테크", "새봄의원", "한길건설", "푸른숲출판", "다온물류",
    "하늘약국", "금강철강", "(주)세진전자", "소망복지재단", "바다수산", "한결세무회계",
    "태양기계(주)", "참좋은마트", "제일의료기", "(주)녹색에너지", "은하여행사",
]
ANSWERS_DONE = [
    "원인 확인 후 수정하였습니다. 다음 정기배포에 포함됩니다.",
    "업체에 원격 접속하여 설정 변경으로 해결하였습니다.",
    "요청하신 항목 추가하였습니다. 테스트 버전 전달드렸습니다.",
    "자료 오류로 확인되어 데이터 보정 처리하였습니다.",
    "쿼리 수정으로 조회 속도 개선하였습니다.(30초 -> 2초)",
    "서식 변경 반영하였습니다.",
    "프로그램 재설치 후 정상 확인하였습니다.",
    "출력 양식 수정하여 업체에 전달하였습니다.",
]
DONE_DETAILS = [
    "- 수정 파일: 출력 모듈",
    "- 업체 담당자 확인 완료",
    "- 기존 자료도 일괄 보정함",
]
ANSWERS_PLANNED = [
    "확인하였습니다. 배포예정일에 반영하겠습니다.",
    "*[우1] 이번주 처리 예정입니다.",
    "*[우2] 우선 작업 끝나고 진행하겠습니다.",
    "[우3] 다른 작업 이후 진행하겠습니다.",
    "[우4] 일정 여유 있을 때 진행하겠습니다.",
    "원인 파악하였습니다. 수정 후 테스트 버전 드리겠습니다.",
]
ANSWERS_HOLD = [
    "(우2) 업체 확인 후 다시 진행하겠습니다.",
    "업체 답변 대기중입니다.",
    "다음 버전 개편때 함께 반영하겠습니다.",
]
ANSWERS_ESTIMATE = [
    "견적서 전달하였습니다. 업체 결정 대기중입니다.",
    "견적 금액 안내함. 계약 후 진행 예정.",
]
ANSWERS_NO = [
    "현재 구조상 반영이 어렵습니다.",
    "외부 모듈 문제로 수정이 불가합니다.",
    "중복 접수건입니다. 이전 요청에서 처리합니다.",
]
ANSWERS_OPEN = ["확인중입니다.", "업체에 전화드려 상황 확인하겠습니다."]
PRIORITY_REASONS = ["월말 마감 업무 중단", "대형 고객사 요청", "전체 사용자 영향", "계약 조건에 포함된 일정"]
WORK_MEMOS = ["", "신제품", "단순", "버그", "보완", "-개선", "-문제해결"]
BUG_MEMOS = ["재발 방지 위해 코드 검토 필요", "배포 전 테스트 누락", "고객 안내 완료"]
LEADER_MEMOS = ["고객사 중요도 높음. 우선 처리 바랍니다.", "다음 회의때 논의", "견적 금액 확인 필요"]

# ---------------------------------------------------------------- SQL helpers


def q(s):
    s = str(s).replace("\\", "\\\\").replace("'", "''")
    return "'" + s.replace("\r", "\\r").replace("\n", "\\n") + "'"


def day_expr(d):
    if d == FRI:  # previous Friday: 1 (Saturday) to 7 (Friday) days back
        return "CURDATE() - INTERVAL ((WEEKDAY(CURDATE()) + 2) % 7 + 1) DAY"
    if d == 0:
        return "CURDATE()"
    if d < 0:
        return f"CURDATE() + INTERVAL {-d} DAY"
    return f"CURDATE() - INTERVAL {d} DAY"


def text_date(d):
    if d is None:
        return "''"
    return f"DATE_FORMAT({day_expr(d)}, '%Y-%m-%d')"


def dttm(t):
    """(day, seconds into the day) -> DATETIME expression; None -> the zero date-time."""
    if t is None:
        return "'0000-00-00 00:00:00'"
    d, sec = t
    if d == 0:
        # today: some minutes before loading, never in the future nor before midnight
        m = max(2, 2 + (68400 - sec) // 120)
        return f"GREATEST(CAST(CURDATE() AS DATETIME), NOW() - INTERVAL {m} MINUTE)"
    return f"{day_expr(d)} + INTERVAL {sec} SECOND"


def work_sec():
    return R.randint(8 * 3600 + 40 * 60, 18 * 3600 + 50 * 60)


def after(t, max_days):
    """A time not before t and at most max_days later (and not after now)."""
    d, sec = t
    d2 = d - R.randint(0, max(0, min(d, max_days)))
    if d2 == d:
        return (d, min(sec + R.randint(300, 7200), 86000))
    return (d2, work_sec())


def check_text(s):
    for ch in s:
        if ord(ch) < 128:
            continue
        try:
            b = ch.encode("euc_kr")
        except UnicodeEncodeError:
            b = b""
        if len(b) != 2:
            raise SystemExit(f"not a KS X 1001 character: {ch!r} in {s!r}")

# ---------------------------------------------------------------- issues


def new_issue(**kw):
    row = dict(
        idx=0, rgst=None, rgster="", appcode=0, req_type=0, rgst_conts="", custname="",
        rgst_status=0, priority=1, priority_reason="", worker="", workyn=0, work_conts="",
        work_status=0, agree_st=0, plandate=None, enddate=None, reply=None, bizseq=0,
        last_edit=None, rate_pt=-1, rate_pt_memo="", helper="", work_rate_pt=-1,
        work_rate_pt_memo="", bug_type=0, bug_conts="", work_level=0, files=[],
        testver_type=0, testver=None, leadermemo="", label="", link_diary=False,
        no_last_edit=False,
    )
    row.update(kw)
    return row


def pick_part():
    codes = list(PART_WEIGHT)
    return R.choices(codes, weights=[PART_WEIGHT[c] for c in codes])[0]


def request_text(code, req_type):
    if req_type == 2:
        text = R.choice(NEW_WORK)
    else:
        text = R.choice(REQUESTS[PART[code][6]])
    if req_type == 1:
        text = R.choice(["[긴급] ", "[당일] ", "[내일] "]) + text
    if R.random() < 0.3:
        text += CRLF + CRLF.join(R.sample(DETAILS, R.randint(1, 2)))
    return text


def requester(req_type):
    if req_type == 2 or R.random() < 0.3:
        return R.choice(STAFF_3)
    return R.choice(STAFF_1 + ["박선주", "김민지"])


def finish(row, status, d_end=None):
    """Fill the developer's side of an agreed request (agree_st 1) for a status."""
    D = row["rgst"][0]
    row["work_status"] = status
    if status == 0:
        row["workyn"] = 0
        row["rgst_status"] = R.choice([0, 0, 1])
        if R.random() < 0.3:
            row["work_conts"] = R.choice(ANSWERS_OPEN)
            row["last_edit"] = after(row["rgst"], 2)
        return
    row["reply"] = after(row["rgst"], 3)
    row["last_edit"] = row["reply"]
    if status == 1:
        row["workyn"] = 1
        row["rgst_status"] = R.choice([1, 1, 1, 4]) if D > 20 else 1
        row["work_conts"] = R.choice(ANSWERS_PLANNED)
        row["plandate"] = -R.randint(1, 30)
    elif status == 2:
        row["workyn"] = R.choice([1, 3, 3])
        row["rgst_status"] = 1
        row["work_conts"] = R.choice(ANSWERS_HOLD)
    elif status == 3:
        row["workyn"] = 2
        row["rgst_status"] = R.choice([1, 3])
        row["work_conts"] = R.choice(ANSWERS_NO)
        if R.random() < 0.4:
            row["work_rate_pt"], row["work_rate_pt_memo"] = 0, "-불가확인"
    elif status == 4:
        row["workyn"] = 1
        if d_end is None:
            if row["reply"][0] < 2:  # the days just before today keep only the fixed completions
                row["reply"] = after(row["rgst"], 0)
            rd = row["reply"][0]
            d_end = max(2, rd - min(rd, int(R.random() ** 2 * 25)))
        elif d_end != FRI and row["reply"][0] < d_end:
            row["reply"] = after(row["rgst"], 0) if d_end == D else (d_end, R.randint(30000, 40000))
        row["enddate"] = d_end
        end_t = (d_end, work_sec())
        if d_end == row["reply"][0] and end_t[1] <= row["reply"][1]:
            end_t = (d_end, min(row["reply"][1] + R.randint(600, 3600), 86000))
        row["last_edit"] = end_t
        p = R.choice([0, 0, 0, 1, 2, 3, 7])
        row["plandate"] = d_end if d_end == FRI else d_end - p
        if row["plandate"] == 0 and d_end != 0:
            row["plandate"] = -1
        row["work_conts"] = R.choice(ANSWERS_DONE)
        if R.random() < 0.25:
            row["work_conts"] += CRLF + R.choice(DONE_DETAILS)
        recent = d_end == FRI or d_end <= 7
        row["rgst_status"] = (2 if R.random() < 0.8 else 3) if recent else R.choices([3, 2, 4], [85, 10, 5])[0]
        if row["req_type"] == 1:
            row["work_rate_pt"], row["work_rate_pt_memo"] = 1, "-문제해결"
            row["bug_type"] = R.choice([0, 1, 1, 2, 3, 4])
        elif row["appcode"] == 60:
            row["work_rate_pt"], row["work_rate_pt_memo"] = 0, "주문개발"
        elif not recent or R.random() < 0.5:
            row["work_rate_pt"] = R.choice([1, 1, 1, 3, 3, 5, 10])
            row["work_rate_pt_memo"] = R.choice(WORK_MEMOS)
        else:
            row["bug_type"] = R.choice([0, 0, 4])
        if row["bug_type"] and R.random() < 0.4:
            row["bug_conts"] = R.choice(BUG_MEMOS)
        if row["work_rate_pt"] > 0 and R.random() < 0.2:
            row["helper"] = R.choice([n for n in ACTIVE_DEVS if n != row["worker"]])
        if R.random() < 0.2:
            row["testver_type"] = R.choice([0, 0, 1])
            row["testver"] = end_t
        row["work_level"] = R.choice([0, 0, 0, 1, 2, 3])
        row["link_diary"] = R.random() < 0.12


def random_issue():
    D = min(365, int(366 * R.random() ** 1.5))
    D = max(D, 2)
    req_type = R.choices([0, 1, 2, 3], [45, 30, 12, 13])[0]
    code = pick_part()
    worker = charge_name(code) if R.random() < 0.7 else R.choice(ACTIVE_DEVS)
    if worker == "" and R.random() < 0.5:
        worker = R.choice(ACTIVE_DEVS)
    if D > 150 and R.random() < 0.15:
        worker = "서민준"
    if worker == "박정훈" and R.random() < 0.6:
        worker = R.choice(ACTIVE_DEVS)
    # keep the A/S duty comparison (three whole weeks before the current one) fixed
    if req_type == 1 and worker in ("김철수", "이영희") and D <= 28:
        worker = R.choice(["최민호", "정수연", "홍길동"])
    row = new_issue(rgst=(D, work_sec()), rgster=requester(req_type), appcode=code,
                    req_type=req_type, custname=R.choice(CUSTOMERS), worker=worker)
    row["rgst_conts"] = request_text(code, req_type)
    row["last_edit"] = row["rgst"]
    pr = R.random()
    if pr < 0.1 or (req_type == 1 and row["rgst_conts"].startswith("[긴급]") and pr < 0.5):
        row["priority"], row["priority_reason"] = 0, R.choice(PRIORITY_REASONS)
    elif pr > 0.85:
        row["priority"] = 2
    agree = 1
    if req_type in (0, 3):
        agree = R.choices([1, 0, 2, 3], [80, 8, 6, 6] if D > 30 else [60, 30, 5, 5])[0]
    row["agree_st"] = agree
    if agree == 0 or agree == 3:
        return row
    if agree == 2:
        row["workyn"], row["work_status"] = 2, 3
        row["rgst_status"] = R.choice([0, 1])
        row["last_edit"] = after(row["rgst"], 3)
        if R.random() < 0.5:
            row["leadermemo"] = R.choice(LEADER_MEMOS)
        return row
    if worker == "":
        return row  # nobody in charge yet: stays undecided
    if D > 60:
        weights = [5, 3, 8, 7, 77]
    elif D > 14:
        weights = [8, 20, 7, 5, 60]
    else:
        weights = [30, 30, 5, 5, 30]
    finish(row, R.choices([0, 1, 2, 3, 4], weights)[0])
    if row["work_status"] == 1 and worker == "서민준":
        row["worker"] = R.choice(ACTIVE_DEVS)  # open work of a developer who has left moved on
    return row


def fixed_issues():
    rows = []

    def add(label, **kw):
        kw.setdefault("custname", R.choice(CUSTOMERS))
        kw.setdefault("last_edit", kw["rgst"])
        row = new_issue(label=label, **kw)
        rows.append(row)
        return row

    # ---- registered today
    add("today: A/S [긴급], priority 0, unanswered (A/S duty 이영희)",
        rgst=(0, 33000), rgster="박선주", appcode=46, req_type=1, agree_st=1, worker="이영희",
        rgst_conts="[긴급] 매출 마감 처리시 '전표번호 중복' 오류가 납니다." + CRLF
        + "- 오늘 오후 2시까지 마감해야 합니다." + CRLF + "- 업체 담당자: 최대리 (031-222-3344)",
        priority=0, priority_reason="월말 마감 업무 중단", custname="(주)한빛상사")
    add("today: 개선, 미확인 (dept 3 requester)", rgst=(0, 36000), rgster="강영수", appcode=7,
        rgst_conts="판매 현황 조회에 담당 영업사원별 합계 추가 요청", agree_st=0, worker="최민호")
    r = add("today: A/S [당일] planned for today, attachment (Korean name)",
            rgst=(0, 39000), rgster="김민지", appcode=2, req_type=1, agree_st=1, worker="김철수",
            rgst_conts="[당일] 급여명세서 출력시 공제 항목이 두 줄로 겹쳐 나옵니다.",
            custname="청솔회계법인", files=[(1, "오류화면.png")])
    finish(r, 1)
    r["plandate"], r["work_conts"] = 0, "*[우1] 오늘 오후 수정본 배포하겠습니다."
    add("today: 신규 주문개발, priority 2", rgst=(0, 45000), rgster="조현우", appcode=60,
        req_type=2, agree_st=1, worker="홍길동", priority=2,
        rgst_conts="업체 전용 입고 검수 화면 신규 개발" + CRLF + "- 견적 먼저 부탁드립니다.")
    add("today: in-house test, not scored", rgst=(0, 50000), rgster="이재훈", appcode=21,
        custname="사내 테스트", agree_st=1, worker="정수연",
        rgst_conts="모바일앱 테스트 버전에서 주문 목록 새로고침이 되지 않습니다.")

    # ---- registered yesterday
    r = add("yesterday: A/S [내일] planned for today", rgst=(1, 35000), rgster="박선주",
            appcode=69, req_type=1, agree_st=1, worker="이영희",
            rgst_conts="[내일] 4대보험 요율 변경분이 급여 계산에 반영되지 않습니다.")
    finish(r, 1)
    r["plandate"] = 0
    r = add("yesterday: 개선 done yesterday", rgst=(1, 40000), rgster="윤혜진", appcode=12,
            agree_st=1, worker="김철수",
            rgst_conts="세금계산서 발행 목록에 공급받는자 이메일 항목 추가 요청")
    finish(r, 4, d_end=1)
    r["plandate"], r["rgst_status"] = 1, 2
    add("yesterday: 기타, 팀장확인 보류", rgst=(1, 52000), rgster="정태림", appcode=90,
        req_type=3, agree_st=3, worker="박정훈", rgst_conts="사용자 교육 일정 문의",
        custname="소망복지재단")
    add("yesterday: 개선 rejected by team leader", rgst=(1, 58000), rgster="강영수", appcode=86,
        agree_st=2, workyn=2, work_status=3, worker="정수연", last_edit=(0, 32000),
        rgst_conts="웹 화면 전체 색상 변경 요청", leadermemo="다음 회의때 논의")

    # ---- completed today, yesterday, previous Friday
    r = add("done today (helper 김철수)", rgst=(3, 34000), rgster="김민지", appcode=47,
            agree_st=1, worker="홍길동", rgst_conts="출고 등록시 바코드 스캔 후 수량이 두번 입력됩니다.")
    finish(r, 4, d_end=0)
    r.update(plandate=0, rgst_status=2, work_rate_pt=3, work_rate_pt_memo="버그", helper="김철수")
    r = add("done today, test build delivered directly", rgst=(10, 42000), rgster="조현우",
            appcode=68, agree_st=1, worker="최민호",
            rgst_conts="생산 실적 등록시 불량 수량 입력란 추가")
    finish(r, 4, d_end=0)
    r.update(plandate=-2, rgst_status=2, work_rate_pt=1, work_rate_pt_memo="-개선",
             testver_type=1, testver=r["last_edit"])
    r = add("done yesterday, A/S", rgst=(5, 37000), rgster="박선주", appcode=1, req_type=1,
            agree_st=1, worker="정수연", rgst_conts="[당일] 부가세 신고서 과세표준 합계가 맞지 않습니다.")
    finish(r, 4, d_end=1)
    r.update(plandate=1, rgst_status=2, bug_type=1, bug_conts="배포 전 테스트 누락")
    r = add("done previous Friday", rgst=(12, 41000), rgster="이재훈", appcode=46,
            agree_st=1, worker="이영희", rgst_conts="결산 재무제표 출력시 페이지가 넘어가면 합계가 누락됩니다.")
    finish(r, 4, d_end=FRI)
    r.update(rgst_status=3, work_rate_pt=5, work_rate_pt_memo="보완", link_diary=True)
    r = add("done previous Friday, 주문개발", rgst=(30, 43000), rgster="조현우", appcode=60,
            req_type=2, agree_st=1, worker="홍길동", rgst_conts="업체 전용 출력 양식 제작 요청")
    finish(r, 4, d_end=FRI)
    r.update(rgst_status=2, work_rate_pt=0, work_rate_pt_memo="주문개발")

    # ---- planned today (besides the two above) and the overdue ones
    r = add("planned today", rgst=(15, 38000), rgster="김민지", appcode=5, agree_st=1,
            worker="최민호", rgst_conts="재고 수불부의 기말재고가 실사 재고와 다릅니다.")
    finish(r, 1)
    r["plandate"] = 0
    for label, D, p, worker, code, text in [
        ("overdue 김철수 (1 of 2)", 25, 3, "김철수", 46, "거래처 원장 조회시 이월잔액이 맞지 않습니다."),
        ("overdue 김철수 (2 of 2)", 60, 20, "김철수", 12, "세금계산서 발행시 비고란 글자수를 늘려주세요."),
        ("overdue 이영희", 14, 1, "이영희", 2, "퇴직금 계산시 평균임금 산정 기간이 잘못 적용됩니다."),
    ]:
        r = add(label, rgst=(D, work_sec()), rgster=R.choice(STAFF_1), appcode=code,
                agree_st=1, worker=worker, rgst_conts=text)
        finish(r, 1)
        r["plandate"] = p
        r["reply"] = r["last_edit"] = (D - 1, work_sec())
    r = add("done, release within a week, not inspected", rgst=(9, 40000), rgster="박선주",
            appcode=25, agree_st=1, worker="김철수",
            rgst_conts="계정과목 검색시 코드로도 찾을 수 있게 해주세요.")
    finish(r, 4, d_end=2)
    r.update(plandate=-3, rgst_status=2, work_rate_pt=1, work_rate_pt_memo="단순")

    # ---- A/S of 김철수 (6) and 이영희 (2) within the three whole weeks before this one
    for i, D in enumerate([8, 10, 12, 15, 17, 20, 9, 18]):
        worker = "김철수" if i < 6 else "이영희"
        code = R.choice([46, 25, 1, 12]) if worker == "김철수" else R.choice([69, 2, 3])
        r = add(f"A/S of {worker} within the duty window", rgst=(D, work_sec()),
                rgster=R.choice(STAFF_1), appcode=code, req_type=1, agree_st=1, worker=worker)
        r["rgst_conts"] = request_text(code, 1)
        finish(r, 4 if D > 9 else 1)

    # ---- search words, priority marks, cancellations
    r = add("search words 명세서 && 금액 && 소수점", rgst=(40, 39000), rgster="박선주",
            appcode=12, agree_st=1, worker="김철수",
            rgst_conts="거래명세서 출력시 금액의 소수점 이하가 잘려서 나옵니다." + CRLF
            + "- 단가는 소수점 둘째자리까지 사용합니다.")
    finish(r, 4)
    for label, status, text in [
        ("answer mark *[우1], undecided", 0, "*[우1] 원인 확인중입니다."),
        ("answer mark *[우2], planned", 1, "*[우2] 우선 작업 끝나고 진행하겠습니다."),
        ("answer mark [우3], planned", 1, "[우3] 다음달 작업 예정입니다."),
        ("answer mark (우2), on hold", 2, "(우2) 업체 확인 후 다시 진행하겠습니다."),
    ]:
        D = R.randint(20, 70)
        code = pick_part()
        r = add(label, rgst=(D, work_sec()), rgster=R.choice(STAFF_1 + STAFF_3), appcode=code,
                agree_st=1, worker=R.choice(ACTIVE_DEVS))
        r["rgst_conts"] = request_text(code, 0)
        finish(r, status)
        r["work_conts"] = text
        if status == 0:
            r["workyn"], r["reply"] = 0, None
    add("request text 요청취소 (deletable)", rgst=(6, 44000), rgster="김민지", appcode=33,
        rgst_conts="요청취소", agree_st=0, worker="이영희")
    r = add("request text 요청취소, closed", rgst=(90, 41000), rgster="윤혜진", appcode=7,
            rgst_conts="요청취소", agree_st=1, worker="최민호")
    finish(r, 3)
    r.update(work_conts="요청 취소됨", work_rate_pt=0, work_rate_pt_memo="요청취소")

    # ---- estimates held by 홍길동 (bulk completion) and one of another developer
    for D in [15, 45, 120, 210, 260, 330, 400, 570]:
        r = add("estimate on hold (홍길동)", rgst=(D, work_sec()), rgster=R.choice(STAFF_3),
                appcode=60, req_type=R.choice([0, 2]), agree_st=1, worker="홍길동",
                rgst_conts=R.choice(["업체 전용 모듈 개발 견적 요청", "거래처 포털 연동 개발 견적 요청",
                                     "전용 출력물 제작 견적 요청"]))
        finish(r, 2)
        r.update(workyn=4, work_conts=R.choice(ANSWERS_ESTIMATE), work_rate_pt=0,
                 work_rate_pt_memo="주문개발")
    r = add("estimate on hold (최민호)", rgst=(300, 40000), rgster="강영수", appcode=7,
            agree_st=1, worker="최민호", rgst_conts="판매 단가를 거래처별로 다르게 관리하고 싶습니다.")
    finish(r, 2)
    r.update(workyn=4, work_conts=ANSWERS_ESTIMATE[0])

    # ---- attachments
    r = add("three attachments", rgst=(26, 40000), rgster="박선주", appcode=25, req_type=1,
            agree_st=1, worker="김철수", files=[(1, "error_log.txt"), (2, "화면캡처.jpg"),
                                                 (3, "거래명세서 양식.xlsx")],
            rgst_conts="[긴급] 거래명세서 일괄 출력시 프로그램이 종료됩니다." + CRLF
            + "- 오류 로그와 화면 첨부합니다.", priority=0, priority_reason="대형 고객사 요청")
    finish(r, 4)
    r = add("attachment in slot 2 only", rgst=(33, 38000), rgster="강영수", appcode=86,
            agree_st=1, worker="정수연", files=[(2, "report.pdf")],
            rgst_conts="웹 화면에서 엑셀 다운로드시 한글 파일명이 깨집니다.")
    finish(r, 1)
    r = add("attachment, done", rgst=(70, 36000), rgster="김민지", appcode=2, agree_st=1,
            worker="이영희", files=[(1, "설정안내.docx")],
            rgst_conts="급여명세서 메일 발송시 첨부파일이 깨집니다.")
    finish(r, 4)
    r = add("attachment in slot 3 only, unconfirmed", rgst=(4, 36000), rgster="윤혜진",
            appcode=15, agree_st=0, worker="정수연", files=[(3, "결재선_예시.png")],
            rgst_conts="결재선 지정 화면에서 부서 순서 변경 기능 요청")

    # ---- in-house tests (rate_pt -1, 0, 1, 5); one without the blank
    tests = [
        (-1, "", "정수연"), (0, "기존 문제", "김철수"), (0, "중복 접수", "이영희"),
        (1, "오타", "최민호"), (1, "가벼운 문제", "홍길동"), (1, "신규개발", "정수연"),
        (5, "배포전 발견", "김철수"), (5, "이번주 작업 버그", "이영희"), (5, "배포전 발견", "김철수"),
        (1, "오타", "이영희"), (5, "이번주 작업 버그", "최민호"), (0, "배포이후 발견", "홍길동"),
        (5, "퇴사자 작업분", "서민준"),
    ]
    for i, (pt, memo, worker) in enumerate(tests):
        D = 200 if worker == "서민준" else R.randint(2, 120)
        code = pick_part()
        r = add("in-house test", rgst=(D, work_sec()), rgster=R.choice(STAFF_1 + STAFF_3),
                appcode=code, agree_st=1, worker=worker,
                custname=R.choice(["사내 테스트", "사내 테스트", "사내 테스트 - 정기배포 검수"]))
        r["rgst_conts"] = request_text(code, 0)
        finish(r, 4 if i % 4 or worker == "서민준" else 1)
        r.update(rate_pt=pt, rate_pt_memo=memo, work_rate_pt=0, work_rate_pt_memo="사내테스트")
    r = add("사내테스트 without the blank (not an in-house test)", rgst=(35, 40000),
            rgster="이재훈", appcode=21, custname="사내테스트", agree_st=1, worker="정수연",
            rgst_conts="앱 알림 설정 화면 문구 수정")
    finish(r, 4)
    r.update(rate_pt=1, rate_pt_memo="오타")

    # ---- requests of less common origin
    r = add("registered by a developer, done", rgst=(50, 40000), rgster="김철수", appcode=46,
            req_type=3, agree_st=1, worker="김철수", rgst_conts="회계 모듈 쿼리 정리 작업")
    finish(r, 4)
    r["rgst_status"] = 3
    r = add("registered by a developer", rgst=(22, 37000), rgster="정수연", appcode=86,
            agree_st=1, worker="최민호", rgst_conts="웹 로그인 화면 보안 점검 요청")
    finish(r, 1)
    add("registered by a developer, unconfirmed", rgst=(7, 37000), rgster="홍길동", appcode=50,
        agree_st=0, worker="홍길동", rgst_conts="데이터변환 도구 속도 개선")
    for D, code, text in [(3, 31, "홈페이지 문의 게시판 글 등록이 되지 않습니다."),
                          (16, 31, "홈페이지 회사 소개 문구 변경 요청"),
                          (41, 36, "회원가입 완료 메일이 발송되지 않습니다.")]:
        add("registered by the level-99 account, never edited", rgst=(D, 30000), rgster="자동접수",
            appcode=code, agree_st=1 if D < 40 else 0, rgst_conts=text,
            custname=R.choice(CUSTOMERS), no_last_edit=True)
    add("no person in charge, undecided", rgst=(11, 43000), rgster="이재훈", appcode=31,
        agree_st=1, rgst_conts="홈페이지 메인 배너 이미지 교체 요청")
    r = add("re-requested after completion", rgst=(55, 42000), rgster="김민지", appcode=5,
            agree_st=1, worker="홍길동", rgst_conts="창고 이동 내역 조회 속도가 너무 느립니다.")
    finish(r, 4)
    r["rgst_status"] = 4
    r = add("hidden product (구버전 회계), done by 서민준", rgst=(310, 40000), rgster="박선주",
            appcode=75, agree_st=1, worker="서민준", rgst_conts="구버전 회계 자료 백업 방법 문의")
    finish(r, 4)
    r["helper"] = "김철수"
    r = add("product closed for requests (설치프로그램)", rgst=(180, 40000), rgster="윤혜진",
            appcode=72, agree_st=1, worker="정수연", rgst_conts="설치 프로그램 실행시 권한 오류")
    finish(r, 4)
    return rows


def make_issues():
    rows = fixed_issues()
    while len(rows) < TOTAL_ISSUES:
        rows.append(random_issue())
    rows.sort(key=lambda r: (-r["rgst"][0], r["rgst"][1]))
    for i, r in enumerate(rows, 1):
        r["idx"] = i
        if r["no_last_edit"]:
            r["last_edit"] = None
        for slot, name in r["files"]:
            r[f"filename{slot}"] = f"{i}-{slot}-{name}"
    return rows


def check_issues(rows):
    seen = {k: set() for k in ("req_type", "rgst_status", "workyn", "work_status", "agree_st",
                               "bug_type", "priority", "rate_pt", "work_rate_pt")}
    for r in rows:
        for k in seen:
            seen[k].add(r[k])
        if r["priority"] == 0:
            assert r["priority_reason"], r
        if r["req_type"] == 1:
            assert r["rgst_conts"][:4] in ("[긴급]", "[당일]", "[내일]"), r
        assert not r["helper"] or r["helper"] != r["worker"], r
        if r["enddate"] is not None:
            assert r["work_status"] == 4 and r["plandate"] is not None, r
        if r["work_status"] == 4:
            assert r["enddate"] is not None, r
        if r["plandate"] is not None:
            assert r["work_status"] in (1, 4), r
        if r["workyn"] > 0 and r["agree_st"] == 1:
            assert r["work_conts"], r
        for k in ("rgst_conts", "work_conts", "custname", "priority_reason", "rgster", "worker",
                  "helper", "rate_pt_memo", "work_rate_pt_memo", "bug_conts", "leadermemo"):
            check_text(r[k])
    want = {"req_type": 4, "rgst_status": 5, "workyn": 5, "work_status": 5, "agree_st": 4,
            "bug_type": 5, "priority": 3}
    for k, n in want.items():
        assert seen[k] == set(range(n)), (k, seen[k])
    assert seen["rate_pt"] == {-1, 0, 1, 5}, seen["rate_pt"]
    assert seen["work_rate_pt"] == {-1, 0, 1, 3, 5, 10}, seen["work_rate_pt"]
    # overdue check: only the fixed rows
    overdue = [r for r in rows if r["work_status"] == 1 and isinstance(r["plandate"], int)
               and r["plandate"] > 0]
    assert sorted(r["worker"] for r in overdue) == ["김철수", "김철수", "이영희"], overdue
    # A/S duty: 김철수 had more A/S requests than 이영희 on every weekday of loading
    for wd in range(1, 8):  # weekday of today, Sunday = 1
        lo, hi = wd, wd + 20  # Saturday before this week .. 20 days before it, as days back
        n = {"김철수": 0, "이영희": 0}
        for r in rows:
            if r["req_type"] == 1 and r["worker"] in n and lo <= r["rgst"][0] <= hi:
                n[r["worker"]] += 1
        assert n["김철수"] > n["이영희"], (wd, n)

# ---------------------------------------------------------------- diary


DIARY_SUPPORT = [
    "원격지원: 프린터 드라이버 재설치",
    "원격지원: 프로그램 업데이트 후 접속 오류 해결",
    "원격지원: 백업 자료 복원",
    "방문지원: 신규 PC 프로그램 설치 및 자료 이전",
    "방문지원: 사용자 교육 (2시간)",
    "원격지원: 인증서 갱신 안내",
    "원격지원: 마감 자료 점검",
]
DIARY_OTHER = [
    "[신규]" + CRLF + "  1. 주간 회의" + CRLF + "[개선]" + CRLF + "  1. 조회 쿼리 튜닝" + CRLF
    + "  2. 출력 양식 정리" + CRLF + "[기타]" + CRLF + "  1. 자료 정리",
    "정기배포 준비 및 테스트",
    "신규 프로젝트 설계 검토",
    "개인 학습: 새 개발도구 사용법",
]


def make_diary(issues):
    entries = []
    dev_ids = ["kimcs", "leeyh", "honggd", "choimh", "jungsy"]
    by_name = {v: k for k, v in NAME.items()}
    # entries written for requests (issues.bizseq points back at them)
    for r in issues:
        if not r["link_diary"] or not r["worker"] or r["worker"] not in by_name:
            continue
        d = r["enddate"]
        note = r["custname"] + CRLF + r["rgst_conts"] + CRLF + r["work_conts"]
        entries.append(dict(day=d, writer=by_name[r["worker"]], note=note, note2="",
                            secret=R.choice([0, 1]), part=r["appcode"], issue=r))
    # support entries on the two support products, some with help given
    for i in range(44):
        writer = R.choice(dev_ids + ["pqa"])
        day = 0 if i == 0 else 1 if i == 1 else R.randint(2, 360)
        if i in (2, 3):
            writer = "seomj"
            day = R.randint(200, 330)
        note = R.choice(CUSTOMERS) + " " + R.choice(DIARY_SUPPORT)
        note2 = ""
        if i % 5 == 4:
            helper = R.choice([n for n in ACTIVE_DEVS if n != NAME[writer]])
            note2 = "[도움]-" + helper + " " + R.choice(["원인 분석", "쿼리 검토", "현장 동행"])
        entries.append(dict(day=day, writer=writer, note=note, note2=note2,
                            secret=R.choice([0, 0, 1]), part=R.choice([53, 53, 55]), issue=None))
    for day in (5, 40, 150):  # reprocessed requests are not counted
        entries.append(dict(day=day, writer=R.choice(dev_ids), part=53, secret=1, issue=None,
                            note="[요청 재처리] " + R.choice(CUSTOMERS) + " 마감 자료 재작업",
                            note2="[도움]-박정훈 검토"))
    for i in range(10):
        entries.append(dict(day=R.randint(0, 200), writer=R.choice(dev_ids + ["pqa"]),
                            note=DIARY_OTHER[i % len(DIARY_OTHER)], note2="",
                            secret=[2, 3, 1, 0][i % 4], part=R.choice(OPEN_PARTS), issue=None))

    def day_key(e):
        d = e["day"]
        return 4 if d == FRI else d  # the previous Friday is 1 to 7 days back; placed mid-week

    entries.sort(key=lambda e: -day_key(e))
    for seq, e in enumerate(entries, 1):
        e["seq"] = seq
        if e["issue"] is not None:
            e["issue"]["bizseq"] = seq
        check_text(e["note"])
        check_text(e["note2"])
    return entries

# ---------------------------------------------------------------- output


def insert(out, table, cols, rows, chunk=50):
    for i in range(0, len(rows), chunk):
        out.append(f"INSERT INTO {table} ({', '.join(cols)}) VALUES")
        part = rows[i:i + chunk]
        for j, values in enumerate(part):
            out.append("(" + ", ".join(values) + (")," if j < len(part) - 1 else ");"))
        out.append("")


def main():
    issues = make_issues()
    diary = make_diary(issues)
    check_issues(issues)
    for _, names in ISSUE_CODES:
        for n in names:
            check_text(n)
    for u in USERS:
        check_text(u[1])
    for p in PARTS:
        check_text(p[1])

    out = [
        "-- Generated by stack/make_seed.py; change the generator and run it again rather than",
        "-- editing this file. Demo and test data for nv_inhouse, loaded after schema.sql with",
        "-- mariadb --default-character-set=utf8mb4. Dates are relative to the day of loading.",
        f"-- Every account's password is '{PASSWORD}'.",
        "SET NAMES utf8mb4;",
        "DELETE FROM issue_codes;",
        "DELETE FROM user;",
        "DELETE FROM part;",
        "DELETE FROM issues;",
        "DELETE FROM diary;",
        "DELETE FROM diary_part;",
        "DELETE FROM user_mac;",
        "",
    ]
    insert(out, "issue_codes", ["div_cde", "cde", "cde_nm"],
           [[q(div), q(str(i)), q(n)] for div, names in ISSUE_CODES for i, n in enumerate(names)],
           chunk=100)
    insert(out, "user", ["id", "name", "password2", "deptcode", "level", "hidden", "joindate",
                         "groupcode"],
           [[q(u[0]), q(u[1]), f"SHA1({q(PASSWORD)})", str(u[2]), str(u[3]), str(u[4]),
             q(u[5]), str(u[6])] for u in USERS])
    insert(out, "part", ["code", "name", "chargeid", "hidden", "issue_open", "sortord"],
           [[str(p[0]), q(p[1]), q(p[2]), str(p[3]), str(p[4]), str(p[5])] for p in PARTS])
    insert(out, "user_mac", ["user_id", "mac_addr", "block"],
           [[q("pqa"), q("0A1B2C3D4E5F"), "0"], [q("kimcs"), q("00155DA1B2C3"), "0"],
            [q("tlm"), q("D8BBC1E4F001"), "0"], [q("leeyh"), q("3C7C3F0A9B12"), "1"]])

    cols = ["idx", "rgst_dttm", "rgster", "appcode", "req_type", "rgst_conts", "custname",
            "rgst_status", "priority", "priority_reason", "worker", "workyn", "work_conts",
            "work_status", "agree_st", "plandate", "enddate", "reply_dttm", "bizseq",
            "last_edit_dttm", "rate_pt", "rate_pt_memo", "helper", "work_rate_pt",
            "work_rate_pt_memo", "bug_type", "bug_conts", "work_level", "filename1", "filename2",
            "filename3", "testver_type", "testver_dttm", "leadermemo"]
    vals = []
    for r in issues:
        vals.append([
            str(r["idx"]), dttm(r["rgst"]), q(r["rgster"]), str(r["appcode"]), str(r["req_type"]),
            q(r["rgst_conts"]), q(r["custname"]), str(r["rgst_status"]), str(r["priority"]),
            q(r["priority_reason"]), q(r["worker"]), str(r["workyn"]), q(r["work_conts"]),
            str(r["work_status"]), str(r["agree_st"]), text_date(r["plandate"]),
            text_date(r["enddate"]), dttm(r["reply"]), str(r["bizseq"]), dttm(r["last_edit"]),
            str(r["rate_pt"]), q(r["rate_pt_memo"]), q(r["helper"]), str(r["work_rate_pt"]),
            q(r["work_rate_pt_memo"]), str(r["bug_type"]), q(r["bug_conts"]),
            str(r["work_level"]), q(r.get("filename1", "")), q(r.get("filename2", "")),
            q(r.get("filename3", "")), str(r["testver_type"]), dttm(r["testver"]),
            q(r["leadermemo"])])
    insert(out, "issues", cols, vals)
    insert(out, "diary", ["seq", "writedate", "writer", "note", "note2", "secret"],
           [[str(e["seq"]), text_date(e["day"]), q(e["writer"]), q(e["note"]), q(e["note2"]),
             str(e["secret"])] for e in diary])
    insert(out, "diary_part", ["diaryseq", "partcode"],
           [[str(e["seq"]), str(e["part"])] for e in diary], chunk=100)

    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))
    labelled = [r for r in issues if r["label"]]
    print(f"wrote {OUT}: {len(issues)} issues, {len(diary)} diary entries")
    if os.environ.get("SEED_LIST"):
        for r in labelled:
            files = ",".join(r.get(f"filename{i}", "") for i in (1, 2, 3) if r.get(f"filename{i}"))
            print(f"{r['idx']:4d}  {r['label']}  [{r['worker']}] {files}")


if __name__ == "__main__":
    main()

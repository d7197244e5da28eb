/*
 * Turns one row of the list statement into the 34 cells the request list shows. ListFieldIndex
 * resolves every column's position once per result set. BuildIssueListRow then reads each cell by
 * those positions and fills in its text, optional colours and tags. It takes today, the user's
 * name, the filter state and the reference names from ListRowContext. Code cells get their
 * captions from ReferenceNames and their colours from the small code-to-colour maps here. A colour
 * left empty tells the caller to keep whatever colour the cell already shows.
 */
#include "core/requests/issue_list_row.h"

#include "core/editor/last_edit_time.h"

namespace {

const QString kInHouseTest = QStringLiteral("사내 테스트");
// Indexed by stored priority plus one, so -1 shows the first entry and codes 0..2 show the next
// three.
const QStringList kPriorityNames = {QStringLiteral("중요도"), QStringLiteral("상"), QStringLiteral("중"),
                                    QStringLiteral("하")};
// Products shown in blue: the company's main line.
const QStringList kBlueProducts = {QStringLiteral("25"), QStringLiteral("46"), QStringLiteral("47"),
                                   QStringLiteral("68"), QStringLiteral("69"), QStringLiteral("86")};

// The day a "yyyy-mm-dd..." text begins with; invalid for anything else. Read by hand:
// every row of the list needs one, and QDate::fromString costs more than the rest of a row.
QDate leadingDay(QStringView text) {
    // Needs at least ten characters with dashes at positions 4 and 7. Shorter or other texts,
    // including empty cells, give an invalid date.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-') return {};
    auto number = [text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            // Any non-digit makes that part -1, which the caller turns into an invalid date.
            if (c < u'0' || c > u'9') return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 0 || month < 0 || day < 0) return {};
    // QDate answers impossible values such as month 13 or day 00 with an invalid date, which
    // matches no valid day.
    return QDate(year, month, day);
}

// A text colour that whole-list refreshes leave unwritten when it is black.
std::optional<QColor> colour(const QColor& c, bool writeBlack) {
    // With writeBlack false, black becomes nullopt and the cell's colour is left untouched. With
    // writeBlack true, black is returned so it replaces whatever colour the cell had.
    if (c == ListColour::Black && !writeBlack) return std::nullopt;
    return c;
}

// Each map compares the raw stored text, so a code in any other spelling, such as with blanks,
// falls through to black.
QColor agreeColour(const QString& v) {
    if (v == QLatin1String("0")) return ListColour::Blue;
    if (v == QLatin1String("2")) return ListColour::Red;
    if (v == QLatin1String("3")) return ListColour::Silver;
    return ListColour::Black;
}
QColor workynColour(const QString& v) {
    if (v == QLatin1String("0")) return ListColour::Blue;
    if (v == QLatin1String("2") || v == QLatin1String("3")) return ListColour::Silver;
    if (v == QLatin1String("4")) return ListColour::Red;
    return ListColour::Black;
}
QColor workStatusColour(const QString& v) {
    if (v == QLatin1String("0")) return ListColour::Blue;
    if (v == QLatin1String("1")) return ListColour::SkyBlue;
    if (v == QLatin1String("2") || v == QLatin1String("3")) return ListColour::Silver;
    return ListColour::Black;
}
QColor rgstStatusColour(const QString& v) {
    if (v == QLatin1String("1")) return ListColour::Blue;
    if (v == QLatin1String("2") || v == QLatin1String("4")) return ListColour::Red;
    if (v == QLatin1String("3")) return ListColour::Silver;
    return ListColour::Black;
}

// Negative scores, such as the -1 the score filters treat as unscored, show as an empty cell.
// Non-numeric texts read as 0 and are kept as they are.
QString scoreText(const QString& value) { return value.toInt() >= 0 ? value : QString(); }

}  // namespace

// Each position is looked up by column name once here, so BuildIssueListRow reads cells by number
// for every row.
ListFieldIndex::ListFieldIndex(const ClientRecordset& rs)
    : idx(rs.FieldIndex(QStringLiteral("idx"))),
      rgst_dttm(rs.FieldIndex(QStringLiteral("rgst_dttm"))),
      rgster(rs.FieldIndex(QStringLiteral("rgster"))),
      appcode(rs.FieldIndex(QStringLiteral("appcode"))),
      req_type(rs.FieldIndex(QStringLiteral("req_type"))),
      rgst_conts(rs.FieldIndex(QStringLiteral("rgst_conts"))),
      custname(rs.FieldIndex(QStringLiteral("custname"))),
      rgst_status(rs.FieldIndex(QStringLiteral("rgst_status"))),
      priority(rs.FieldIndex(QStringLiteral("priority"))),
      priority_reason(rs.FieldIndex(QStringLiteral("priority_reason"))),
      worker(rs.FieldIndex(QStringLiteral("worker"))),
      workyn(rs.FieldIndex(QStringLiteral("workyn"))),
      work_conts(rs.FieldIndex(QStringLiteral("work_conts"))),
      work_status(rs.FieldIndex(QStringLiteral("work_status"))),
      agree_st(rs.FieldIndex(QStringLiteral("agree_st"))),
      plandate(rs.FieldIndex(QStringLiteral("plandate"))),
      enddate(rs.FieldIndex(QStringLiteral("enddate"))),
      reply_dttm(rs.FieldIndex(QStringLiteral("reply_dttm"))),
      bizseq(rs.FieldIndex(QStringLiteral("bizseq"))),
      last_edit_dttm(rs.FieldIndex(QStringLiteral("last_edit_dttm"))),
      rate_pt(rs.FieldIndex(QStringLiteral("rate_pt"))),
      rate_pt_memo(rs.FieldIndex(QStringLiteral("rate_pt_memo"))),
      helper(rs.FieldIndex(QStringLiteral("helper"))),
      work_rate_pt(rs.FieldIndex(QStringLiteral("work_rate_pt"))),
      work_rate_pt_memo(rs.FieldIndex(QStringLiteral("work_rate_pt_memo"))),
      bug_conts(rs.FieldIndex(QStringLiteral("bug_conts"))),
      filename1(rs.FieldIndex(QStringLiteral("filename1"))),
      filename2(rs.FieldIndex(QStringLiteral("filename2"))),
      filename3(rs.FieldIndex(QStringLiteral("filename3"))),
      deptcode(rs.FieldIndex(QStringLiteral("deptcode"))),
      testver_type(rs.FieldIndex(QStringLiteral("testver_type"))),
      testver_dttm(rs.FieldIndex(QStringLiteral("testver_dttm"))),
      leadermemo(rs.FieldIndex(QStringLiteral("leadermemo"))) {}

// Caption i-1 heads ListColumn i, so this order must follow the enum, from 글번 for Idx to 요청부서코드
// for DeptCode.
QStringList IssueListHeaders() {
    return {QStringLiteral("글번"),
            QStringLiteral("등록일시"),
            QStringLiteral("@"),
            QStringLiteral("!"),
            QStringLiteral("요청구분"),
            QStringLiteral("요청자"),
            QStringLiteral("제품명"),
            QStringLiteral("업체명"),
            QStringLiteral("요청내용"),
            QStringLiteral("총괄팀장메모"),
            QStringLiteral("팀장확인"),
            QStringLiteral("개발자"),
            QStringLiteral("가부"),
            QStringLiteral("답변내용"),
            QStringLiteral("진행상태"),
            QStringLiteral("배포예정일"),
            QStringLiteral("완료일자"),
            QStringLiteral("요청상태"),
            QStringLiteral("변경일시"),
            QStringLiteral("최초답변일시"),
            QStringLiteral("TestVer전달구분"),
            QStringLiteral("TestVer배포일시"),
            QStringLiteral("중요도 사유"),
            QStringLiteral("버그점수"),
            QStringLiteral("버그점수비고"),
            QStringLiteral("도운자"),
            QStringLiteral("작업점수"),
            QStringLiteral("작업점수비고"),
            QStringLiteral("팀장메모"),
            QStringLiteral("일지No"),
            QStringLiteral("file1"),
            QStringLiteral("file2"),
            QStringLiteral("file3"),
            QStringLiteral("요청부서코드")};
}

ListRow BuildIssueListRow(const ClientRecordset& rs, qsizetype r, const ListFieldIndex& f, const ListRowContext& ctx) {
    using namespace ListColumn;
    auto v = [&](int field) { return rs.Cell(r, field); };
    ListRow cells;
    // singleRow decides whether black colours are written; see colour().
    const bool always = ctx.singleRow;

    const QString rgstDttm = v(f.rgst_dttm);
    cells[Idx].text = v(f.idx);
    cells[RgstDttm].text = rgstDttm;
    const QDate registered = leadingDay(rgstDttm);
    // A request registered today is blue and one registered yesterday is sky blue. An invalid day
    // from an unreadable text matches neither while ctx.today is valid.
    if (registered == ctx.today)
        cells[RgstDttm].fore = ListColour::Blue;
    else if (registered == ctx.today.addDays(-1))
        cells[RgstDttm].fore = ListColour::SkyBlue;

    const QString rgster = v(f.rgster);
    cells[Requester].text = rgster;
    // The user's own name turns blue only while the requester filter is at "(전체)".
    if (ctx.requesterAll && rgster == ctx.userName) cells[Requester].fore = ListColour::Blue;

    const QString appcode = v(f.appcode);
    cells[Product].text = ctx.names.PartName(appcode);
    // appcode is matched as text against kBlueProducts, while PartName turns it into the shown
    // caption.
    cells[Product].fore = colour(kBlueProducts.contains(appcode) ? ListColour::Blue : ListColour::Black, always);

    cells[RgstConts].text = v(f.rgst_conts);
    cells[LeaderMemo].text = v(f.leadermemo);
    const QString custname = v(f.custname);
    cells[Customer].text = custname;
    // Customers whose name starts with the in-house test prefix get blue on red. The list query's
    // in-house exclusion uses the same prefix.
    if (custname.startsWith(kInHouseTest)) {
        cells[Customer].back = ListColour::Red;
        cells[Customer].fore = ListColour::Blue;
    }

    const QString agree = v(f.agree_st);
    // Cells are {text, fore, back, tag}. The agree cell keeps the raw code as its tag and sets no
    // background.
    cells[Agree] = {
        ctx.names.IssueCodeName(QStringLiteral("10"), agree), colour(agreeColour(agree), always), {}, agree};

    const QString worker = v(f.worker);
    cells[Worker].text = worker;
    if (ctx.developerAll && worker == ctx.userName) cells[Worker].fore = ListColour::Blue;

    const QString workyn = v(f.workyn);
    cells[Workyn] = {
        ctx.names.IssueCodeName(QStringLiteral("01"), workyn), colour(workynColour(workyn), always), {}, {}};
    cells[WorkConts].text = v(f.work_conts);
    const QString workStatus = v(f.work_status);
    cells[WorkStatus] = {ctx.names.IssueCodeName(QStringLiteral("05"), workStatus),
                         colour(workStatusColour(workStatus), always),
                         {},
                         {}};
    cells[PlanDate].text = v(f.plandate);
    cells[EndDate].text = v(f.enddate);
    const QString rgstStatus = v(f.rgst_status);
    cells[RgstStatus] = {ctx.names.IssueCodeName(QStringLiteral("06"), rgstStatus),
                         colour(rgstStatusColour(rgstStatus), always),
                         {},
                         {}};
    // The reply time goes through ShownDateTime for display only; unlike the change time, it keeps
    // no raw tag.
    cells[ReplyDttm].text = ShownDateTime(v(f.reply_dttm));
    // The change time as stored is the token the list's own updates are guarded by.
    const QString lastEdit = v(f.last_edit_dttm);
    cells[LastEdit].text = ShownDateTime(lastEdit);
    cells[LastEdit].tag = lastEdit;

    cells[RatePt].text = scoreText(v(f.rate_pt));
    cells[RatePtMemo].text = v(f.rate_pt_memo);
    // toInt gives 0 for an empty or non-numeric value, so those rows show the first caption.
    if (v(f.testver_type).toInt() == 0) {
        cells[TestVerType].text = QStringLiteral("정기");
    } else {
        cells[TestVerType].text = QStringLiteral("직접전달");
        cells[TestVerType].fore = ListColour::Blue;
    }
    cells[TestVerDttm].text = ShownDateTime(v(f.testver_dttm));

    const QString helper = v(f.helper);
    cells[Helper].text = helper;
    if (ctx.helperAll && helper == ctx.userName) cells[Helper].fore = ListColour::Blue;
    const QString workRate = v(f.work_rate_pt);
    cells[WorkRatePt].text = scoreText(workRate);
    cells[WorkRatePtMemo].text = v(f.work_rate_pt_memo);
    // A work score of exactly 0 greys both the score and its memo. An unscored -1 is shown empty
    // by scoreText instead.
    if (workRate == QLatin1String("0")) cells[WorkRatePt].fore = cells[WorkRatePtMemo].fore = ListColour::Silver;

    cells[BugConts].text = v(f.bug_conts);
    cells[BizSeq].text = v(f.bizseq);
    const QString files[3] = {v(f.filename1), v(f.filename2), v(f.filename3)};
    cells[File1].text = files[0];
    cells[File2].text = files[1];
    cells[File3].text = files[2];
    // A name in any one of the three file columns marks the attachment column with a blue @.
    if (!files[0].isEmpty() || !files[1].isEmpty() || !files[2].isEmpty()) {
        cells[Attach].text = QStringLiteral("@");
        cells[Attach].fore = ListColour::Blue;
    }

    const int priority = v(f.priority).toInt();
    cells[Priority].text =
        priority + 1 >= 0 && priority + 1 < kPriorityNames.size() ? kPriorityNames[priority + 1] : QString();
    // Stored code 0 is PriorityHigh and is highlighted with a yellow background.
    if (priority == 0) cells[Priority].back = ListColour::Yellow;

    const QString reqType = v(f.req_type);
    cells[ReqType].text = ctx.names.IssueCodeName(QStringLiteral("09"), reqType);
    // The raw request type is kept as the tag beside its caption.
    cells[ReqType].tag = reqType;
    // Code 1 (A/S) gets a red background and code 2 (new) gets red text; other codes keep their
    // default colours.
    if (reqType == QLatin1String("1"))
        cells[ReqType].back = ListColour::Red;
    else if (reqType == QLatin1String("2"))
        cells[ReqType].fore = ListColour::Red;

    cells[PriorityReason].text = v(f.priority_reason);
    cells[DeptCode].text = v(f.deptcode);
    return cells;
}
